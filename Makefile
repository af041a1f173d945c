# Two entry points: `make run` and `make check`. Everything else is a step of theirs.
BUILD      ?= build
BUILD_SAN  ?= build-asan
BUILD_FUZZ ?= build-fuzz
JOBS       ?= $(shell nproc)
FUZZ_SECONDS ?= 60
# make check fuzzes each target briefly.
FUZZ_CHECK_SECONDS ?= 20
PREFIX     ?= /usr/local
CMAKE_FLAGS = -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

.PHONY: run check deps build build-asan test test-asan fuzz fuzz-check fuzz-build bench soak screenshots install format clean

# Builds only zelhost and what it loads, not the tests and benchmarks; ARGS='--settings /tmp/x.db serve'
# passes zelhost its options and command.
ARGS ?=
run: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target zelhost
	$(BUILD)/bin/zelhost $(ARGS)

# Ends with one line of what ran, once everything passed.
check: deps build build-asan test test-asan fuzz-check
	@echo "make check passed: $$(tools/ctest-count.sh $(BUILD)/ctest.log) tests (gcc)," \
	  "$$(tools/ctest-count.sh $(BUILD_SAN)/ctest.log) tests (clang, ASan+UBSan), fuzz $(FUZZ_CHECK_SECONDS) s" \
	  "for each of $$(ls $(BUILD_FUZZ)/bin/fuzz_* | wc -l) target(s)"

# zelhost, its libraries, resources, manual page and scripting reference under PREFIX (DESTDIR=... stages them).
install: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS) --target zelhost zelhost_docs
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

deps:
	@tools/install-deps.sh

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) $(CMAKE_FLAGS)

$(BUILD_SAN)/build.ninja:
	cmake -S . -B $(BUILD_SAN) $(CMAKE_FLAGS) -DZEL_SANITIZE=ON -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++

build: $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

build-asan: $(BUILD_SAN)/build.ninja
	cmake --build $(BUILD_SAN) -j $(JOBS)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS) --output-log $(BUILD)/ctest.log

test-asan: build-asan
	ASAN_OPTIONS=detect_leaks=1 ctest --test-dir $(BUILD_SAN) --output-on-failure -j $(JOBS) \
	  --output-log $(BUILD_SAN)/ctest.log

$(BUILD_FUZZ)/build.ninja:
	cmake -S . -B $(BUILD_FUZZ) $(CMAKE_FLAGS) -DZEL_FUZZ=ON -DZEL_SANITIZE=ON -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++

fuzz-build: $(BUILD_FUZZ)/build.ninja
	cmake --build $(BUILD_FUZZ) -j $(JOBS) --target fuzz_targets

# `make fuzz FUZZ_SECONDS=600` fuzzes each target longer, its output shown as it goes; make check runs the
# short pass with its output in a log, of which a failure shows the end.
fuzz: fuzz-build
	tests/fuzz/run.sh $(BUILD_FUZZ) $(FUZZ_SECONDS)

fuzz-check: fuzz-build
	@echo "fuzzing $(FUZZ_CHECK_SECONDS) s for each target, output in $(BUILD_FUZZ)/fuzz.log"
	@tests/fuzz/run.sh $(BUILD_FUZZ) $(FUZZ_CHECK_SECONDS) > $(BUILD_FUZZ)/fuzz.log 2>&1 || \
	  { tail -n 60 $(BUILD_FUZZ)/fuzz.log; echo "the fuzz pass failed; its whole output: $(BUILD_FUZZ)/fuzz.log"; exit 1; }

# Long reliability runs of the settings stores, with their counts; not part of make check.
soak: build
	$(BUILD)/bin/settings_soak

bench: build
	@for b in $(BUILD)/bin/bench_*; do echo "== $$b"; $$b; done

# One picture per page of the options dialog, as zelhost serve draws it, for README.
screenshots: deps build
	ZELHOST=$(BUILD)/bin/zelhost node tests/browser/screenshots.mjs docs/screenshots

format:
	clang-format -i $$(git ls-files '*.h' '*.cpp')

clean:
	rm -rf $(BUILD) $(BUILD_SAN) $(BUILD_FUZZ)
