# `make run` plays, `make test` builds and passes every test; both install
# what a fresh Debian 12 machine lacks first (run: what building and playing
# needs; test: the test, benchmark and packaging tools as well).
JOBS ?= $(shell nproc)
CTEST_JOBS ?= $(JOBS)
export CTEST_OUTPUT_ON_FAILURE = 1
# The stage generators run on Debian's Python with its YAML module (the one
# tools/install-deps.sh installs), not on another python3 earlier on PATH.
PYTHON ?= $(shell test -x /usr/bin/python3 && echo /usr/bin/python3 || echo python3)
# CI treats warnings as errors.
ifdef CI
WERROR = -DESCAPE_WERROR=ON
endif

# `make fuzz` runs each fuzz target this long (seconds), four at once.
FUZZ_SECONDS ?= 60

.PHONY: all deps deps-run configure configure-run package run test test-release test-sanitize test-fuzz fuzz fuzz-build bench stages charts clean

all: configure
	cmake --build build -j $(JOBS)

deps:
	@tools/install-deps.sh test

deps-run:
	@tools/install-deps.sh run

# Configured again when the tests were left out by an earlier `make run`.
configure: deps
	@test -f build/tests/CTestTestfile.cmake || cmake --preset release $(WERROR) >/dev/null

configure-run: deps-run
	@test -f build/build.ninja || cmake --preset release $(WERROR) >/dev/null

run: configure-run
	cmake --build build -j $(JOBS) --target escape
	./build/escape

# build/escape-collection_VERSION_ARCH.deb
package: all
	cd build && cpack -G DEB

test: test-release test-sanitize test-fuzz

test-release: all
	cd build && ctest -j $(CTEST_JOBS) --timeout 600

test-sanitize: deps
	@test -f build-sanitize/build.ninja || cmake --preset sanitize $(WERROR) >/dev/null
	cmake --build build-sanitize -j $(JOBS)
	cd build-sanitize && ctest -j $(CTEST_JOBS) --timeout 900 -LE release-only

# The fuzz targets: the engine alone, built again with clang and libFuzzer.
fuzz-build: deps
	@test -f build-fuzz/build.ninja || cmake --preset fuzz $(WERROR) >/dev/null
	cmake --build build-fuzz -j $(JOBS)

# In `make test` each target runs 30 s; any crash, leak or undefined
# behaviour fails.
test-fuzz: fuzz-build
	cd build-fuzz && FUZZ_SECONDS=30 ctest -j 4 --timeout 600

fuzz: fuzz-build
	cd build-fuzz && FUZZ_SECONDS=$(FUZZ_SECONDS) ctest -j 4 --timeout $$(($(FUZZ_SECONDS) + 600))

# Regenerates every stage's pictures, scene and walks (tools/stagekit), then
# draws each stage's puzzle chart beside its design note. A stage that cannot
# be charted yet (no clear so far) is named and does not stop the rest.
stages: all
	$(PYTHON) tools/stagekit
	tools/make-charts.sh build/escape-check || echo "make stages: some charts could not be drawn (see above)"

bench: all
	./build/escape_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

# The puzzle chart of every stage, beside its design note (a few minutes).
charts: all
	tools/make-charts.sh build/escape-check

clean:
	rm -rf build build-sanitize build-fuzz
