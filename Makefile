# The two set-up commands: `make run` and `make test`. Both install what is missing first.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: run test build deps snapshots clean

deps:
	@bash scripts/install-deps.sh

build: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/app/helixor3

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

snapshots: build
	$(BUILD)/tools/snapshot --all snapshots

clean:
	rm -rf $(BUILD)
