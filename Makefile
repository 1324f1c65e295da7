# The two set-up commands: `make run` and `make test`. Both install what is missing first:
# `make run` only what building and running need, `make test` and the other checks add their own.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: run test build deps snapshots format clean sanitize check-io bench soak package package-check touch-check

deps:
	@bash scripts/install-deps.sh build

build: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/app/helixor3

test: build
	@bash scripts/install-deps.sh test
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

snapshots: build
	$(BUILD)/tools/snapshot --all snapshots

# Every test again under AddressSanitizer, UndefinedBehaviorSanitizer and the leak sanitizer.
sanitize:
	@bash scripts/install-deps.sh test sanitize
	@JOBS=$(JOBS) bash tools/leakcheck/sanitize.sh $(BUILD)-asan

# The real programs, watched with strace: no file written, no connection but the display.
# The run is made on 1024 x 768, 1920 x 1080 and 1024 x 600 displays, about two minutes each.
check-io: build
	@bash scripts/install-deps.sh check-io
	@bash tools/leakcheck/check-io.sh $(BUILD)

# The restless pupil for 100,000 events, under the sanitizers and for the memory (by hand,
# never in CI: about ten minutes for the memory walks after the sanitizers).
soak: build
	@bash scripts/install-deps.sh test sanitize bench
	@JOBS=$(JOBS) bash tools/soak/soak.sh $(BUILD) $(BUILD)-asan

# The benchmarks (by hand, never in CI): start-up, window opening, a screen change, memory.
bench: build
	@bash scripts/install-deps.sh bench
	@bash tools/bench/run.sh $(BUILD)

# Debian's on-screen keyboard, onboard, in front of the exercises and typing into 3 and 4, on a
# virtual display with openbox and a taskbar (by hand, never in CI: about half a minute).
touch-check: build
	@bash scripts/install-deps.sh touch
	@bash tools/touch/onboard.sh $(BUILD)

# The Debian package, build/helixor3_<version>_amd64.deb, built by CPack.
package: build
	@bash scripts/install-deps.sh package
	cd $(BUILD) && cpack -G DEB

# The package built and checked: lintian, the desktop-entry and AppStream validators, its
# files, and its programs started from the unpacked package.
package-check: build
	@bash scripts/install-deps.sh package
	@bash packaging/check.sh $(BUILD)

# Every C++ file formatted in the project's style (.clang-format: Qt's, 120 columns); the
# windows' design tables keep their columns between `clang-format off` and `on`.
format:
	@command -v clang-format >/dev/null || bash scripts/install-deps.sh format
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf $(BUILD) $(BUILD)-asan
