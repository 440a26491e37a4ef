#!/usr/bin/env python3
"""Static checks over src/ and tools/, with the build's compile_commands.json:
clang-tidy (checks in .clang-tidy) and cppcheck (checks and reasoned suppressions below).

    python3 scripts/lint.py [BUILD_DIR]        (make lint; make test runs it first)

Both run one file per core. A file that passed clang-tidy is not checked again until it, a
header it includes (as the build's dependency files list them), its compile command or
.clang-tidy changes; cppcheck keeps its own results in BUILD_DIR/lint/cppcheck. Prints every
finding once and exits 1 when there is any.
"""

import concurrent.futures
import hashlib
import json
import os
import shlex
import shutil
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CHECKED_DIRS = ("src", "tools")

# cppcheck: what it looks for, and the findings it gets wrong here.
CPPCHECK_ENABLE = "warning,performance,portability"
CPPCHECK_SUPPRESSIONS = [
    # Only the game's own files are checked; the system's headers are not given to it.
    "missingIncludeSystem",
    # Records are zeroed with memset: all-zero bits are 0.0 on the IEEE 754 machines the game
    # runs on, and the registry copies records as bytes anyway.
    "memsetClassFloat",
    # The drawing kit passes colours (four doubles) by value on purpose.
    "passedByValue:*/tools/gfxgen/*",
    "passedByValue:*/tools/cutscenegen/*",
    # A line-level `// cppcheck-suppress` is allowed when it carries its reason; an unmatched one is no fault.
    "unmatchedSuppression",
]


def _tool_find(names):
    for name in names:
        path = shutil.which(name)
        if path:
            return path
    return None


def _checked(path):
    relative = os.path.relpath(path, ROOT)
    return relative.split(os.sep)[0] in CHECKED_DIRS


def _entries_get(build_dir):
    with open(os.path.join(build_dir, "compile_commands.json")) as file:
        entries = json.load(file)
    chosen = {}
    for entry in entries:
        path = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
        if _checked(path) and path.endswith(".cpp"):
            chosen.setdefault(path, entry)  # one command per file is enough
    return sorted(chosen.items())


def _depfile_inputs(entry):
    """The files the build read for this entry (its dependency file), or None when unknown."""
    arguments = shlex.split(entry.get("command", "")) if "command" in entry else entry.get("arguments", [])
    if "-o" not in arguments:
        return None
    output = arguments[arguments.index("-o") + 1]
    depfile = os.path.join(entry["directory"], output + ".d")
    try:
        with open(depfile) as file:
            text = file.read().replace("\\\n", " ")
    except OSError:
        return None
    _, _, inputs = text.partition(":")
    return [os.path.normpath(os.path.join(entry["directory"], name)) for name in inputs.split()]


_hashes = {}


def _file_hash(path):
    if path not in _hashes:
        try:
            with open(path, "rb") as file:
                _hashes[path] = hashlib.sha256(file.read()).hexdigest()
        except OSError:
            _hashes[path] = "missing"
    return _hashes[path]


def _tidy_key(path, entry, config_hash, tidy_version):
    inputs = _depfile_inputs(entry)
    if inputs is None or path not in inputs:
        return None
    digest = hashlib.sha256()
    digest.update(config_hash.encode())
    digest.update(tidy_version.encode())
    digest.update(" ".join(TIDY_EXTRA_ARGS).encode())
    digest.update(json.dumps(entry, sort_keys=True).encode())
    for name in sorted(set(inputs)):
        digest.update(name.encode())
        digest.update(_file_hash(name).encode())
    return digest.hexdigest()


# The analyzer's shallow mode (less inlining across calls) halves its time on the heavier files.
TIDY_EXTRA_ARGS = ["-Xclang", "-analyzer-config", "-Xclang", "mode=shallow"]


def _tidy_run(tidy, build_dir, path):
    command = [tidy, "-p", build_dir, "--quiet"] + [f"--extra-arg={argument}" for argument in TIDY_EXTRA_ARGS] + [path]
    result = subprocess.run(command, capture_output=True, text=True)
    lines = [line for line in (result.stdout + result.stderr).splitlines() if not line.endswith("warnings generated.")]
    return result.returncode, lines


def _findings(lines):
    """Diagnostic blocks (a line naming a file and its notes), each kept once."""
    blocks = []
    for line in lines:
        if ": warning: " in line or ": error: " in line or not blocks:
            blocks.append([line])
        else:
            blocks[-1].append(line)
    return blocks


def tidy_check(build_dir, entries, jobs):
    tidy = _tool_find(["clang-tidy", "clang-tidy-14", "clang-tidy-15", "clang-tidy-16"])
    if tidy is None:
        print("lint: clang-tidy is not installed (scripts/setup.sh installs it)")
        return False
    version = subprocess.run([tidy, "--version"], capture_output=True, text=True).stdout
    config_hash = _file_hash(os.path.join(ROOT, ".clang-tidy"))
    stamps = os.path.join(build_dir, "lint", "tidy")
    os.makedirs(stamps, exist_ok=True)

    pending = []
    for path, entry in entries:
        key = _tidy_key(path, entry, config_hash, version)
        if key is None or not os.path.exists(os.path.join(stamps, key)):
            pending.append((path, key))
    print(f"lint: clang-tidy on {len(pending)} of {len(entries)} files (the rest passed unchanged)")

    seen = set()
    is_clean = True
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        runs = {pool.submit(_tidy_run, tidy, build_dir, path): (path, key) for path, key in pending}
        for run in concurrent.futures.as_completed(runs):
            path, key = runs[run]
            status, lines = run.result()
            if status == 0 and not lines:
                if key is not None:
                    open(os.path.join(stamps, key), "w").close()
                continue
            is_clean = False
            blocks = _findings(lines) or [[f"{path}: clang-tidy ended with status {status}"]]
            for block in blocks:
                text = "\n".join(block)
                if text not in seen:
                    seen.add(text)
                    print(text)
    return is_clean


def cppcheck_check(build_dir, jobs):
    cppcheck = _tool_find(["cppcheck"])
    if cppcheck is None:
        print("lint: cppcheck is not installed (scripts/setup.sh installs it)")
        return False
    cache = os.path.join(build_dir, "lint", "cppcheck")
    os.makedirs(cache, exist_ok=True)
    command = [cppcheck, f"--project={os.path.join(build_dir, 'compile_commands.json')}", f"-j{jobs}",
               f"--enable={CPPCHECK_ENABLE}", "--inline-suppr", "--std=c++20", "--quiet",
               "--error-exitcode=1", f"--cppcheck-build-dir={cache}",
               "--template={file}:{line}:{column}: {severity}: {message} [{id}]"]
    command += [f"--file-filter={os.path.join(ROOT, name)}/*" for name in CHECKED_DIRS]
    command += [f"--suppress={suppression}" for suppression in CPPCHECK_SUPPRESSIONS]
    result = subprocess.run(command, cwd=ROOT, capture_output=True, text=True)
    output = (result.stdout + result.stderr).strip()
    if output:
        print(output)
    return result.returncode == 0 and not output


def main():
    build_dir = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build"))
    if not os.path.exists(os.path.join(build_dir, "compile_commands.json")):
        print(f"lint: no {build_dir}/compile_commands.json; configure the build first (make build)")
        return 1
    jobs = os.cpu_count() or 2
    entries = _entries_get(build_dir)

    start = time.monotonic()
    is_tidy_clean = tidy_check(build_dir, entries, jobs)
    tidy_seconds = time.monotonic() - start
    start = time.monotonic()
    is_cppcheck_clean = cppcheck_check(build_dir, jobs)
    cppcheck_seconds = time.monotonic() - start
    print(f"lint: clang-tidy {'clean' if is_tidy_clean else 'FOUND FAULTS'} ({tidy_seconds:.0f} s), "
          f"cppcheck {'clean' if is_cppcheck_clean else 'FOUND FAULTS'} ({cppcheck_seconds:.0f} s)")
    return 0 if is_tidy_clean and is_cppcheck_clean else 1


if __name__ == "__main__":
    sys.exit(main())
