# The front door. CMake presets and Ninja do the work.

STATE ?= build/machine
QEMU_ARGS ?=
JOBS ?= $(shell nproc)
SOURCES = $(shell find $(wildcard engine toolkit frontend update platform board tools tests bench) -name '*.cc' -o -name '*.h')

.PHONY: run test bench screenshots firmware host deps format check-format lint clean

run: firmware
	@scripts/run-machine.sh "$(STATE)" $(QEMU_ARGS)

test: firmware host
	rm -rf build/host/screen_texts
	ctest --preset host -j $(JOBS)
	ctest --preset screen_texts
	ctest --preset machine -j $$((($(JOBS) + 1) / 2))

# Tests with "Screenshots" in their names save their pictures in the folder that FOYER_SCREENSHOTS names,
# each with its texts beside it as NAME.txt; then every text that Foyer shows must be translated.
screenshots: host
	@rm -rf build/screenshots && mkdir -p build/screenshots
	FOYER_SCREENSHOTS=$(CURDIR)/build/screenshots ctest --preset host -j $(JOBS) -R Screenshots
	FOYER_SCREENSHOTS=$(CURDIR)/build/screenshots ctest --preset screen_texts
	@echo "The pictures and their texts are in build/screenshots."

FUZZ_SECONDS ?= 600
.PHONY: fuzz
fuzz: deps
	@test -f build/$@/build.ninja || cmake --preset $@
	@cmake --build --preset $@ -j $(JOBS)
	@scripts/fuzz.sh $(FUZZ_SECONDS)

# The firmware's own code and flags, on the simulator. SCENARIOS picks some of those in bench/main.cc.
bench: firmware
	@test -f build/$@/build.ninja || cmake --preset $@
	@cmake --build --preset $@ -j $(JOBS)
	@build/bench/foyer_bench $(SCENARIOS)

firmware host: deps
	@test -f build/$@/build.ninja || cmake --preset $@
	@cmake --build --preset $@ -j $(JOBS)

deps:
	@JOBS=$(JOBS) scripts/install-deps.sh

format: deps
	@clang-format-19 -i $(SOURCES)

check-format: deps
	@clang-format-19 --dry-run --Werror $(SOURCES)

lint: host
	@run-clang-tidy-19 -quiet -j $(JOBS) -p build/host '^$(CURDIR)/(engine|toolkit|frontend|update|platform|board|tools)/'

clean:
	rm -rf build/bench build/firmware build/host
