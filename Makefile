# Two commands for a fresh Debian 12 machine: `make run` and `make test`.
# Both install what is missing, configure, build and generate the assets first.
# `make lint` runs the static checks (clang-tidy, cppcheck) over src/ and tools/; `make test` runs
# it before the tests.

BUILD_DIR ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# ON makes compiler warnings errors (CI: `make test PONDWICK_WERROR=ON`).
PONDWICK_WERROR ?= OFF

.PHONY: all setup configure build run lint test clean

all: build

setup:
	@bash scripts/setup.sh

configure: setup
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPONDWICK_WERROR=$(PONDWICK_WERROR) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@bash scripts/run.sh $(BUILD_DIR)

lint: build
	@python3 scripts/lint.py $(BUILD_DIR)

test: lint
	@PONDWICK_WERROR=$(PONDWICK_WERROR) bash scripts/test.sh $(BUILD_DIR)

clean:
	rm -rf $(BUILD_DIR)
