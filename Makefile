# Two commands for a fresh Debian 12 machine:
#   make run    installs what building and running the game needs, builds the game and its
#               assets (no tests) and starts it
#   make test   installs the rest (test, benchmark and lint tools), builds everything, runs
#               `make lint` (clang-tidy, cppcheck over src/ and tools/) and then every test
# Both install only what is missing and share one build folder.

BUILD_DIR ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# ON makes compiler warnings errors (CI: `make test PONDWICK_WERROR=ON`).
PONDWICK_WERROR ?= OFF

CONFIGURE = cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPONDWICK_WERROR=$(PONDWICK_WERROR)

.PHONY: all setup configure build run test-setup test-configure test-build lint test clean

all: build

setup:
	@bash scripts/setup.sh run

configure: setup
	@$(CONFIGURE) -DBUILD_TESTING=OFF >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@bash scripts/run.sh $(BUILD_DIR)

test-setup:
	@bash scripts/setup.sh test

test-configure: test-setup
	@$(CONFIGURE) -DBUILD_TESTING=ON >/dev/null

test-build: test-configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

lint: test-build
	@python3 scripts/lint.py $(BUILD_DIR)

test: lint
	@PONDWICK_WERROR=$(PONDWICK_WERROR) bash scripts/test.sh $(BUILD_DIR)

clean:
	rm -rf $(BUILD_DIR)
