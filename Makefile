# make run: install what is missing, build, start the program.
# make test: install what is missing, build, run every test through ctest.
# make trial: the rating trial behind the figures of README "What it does not do".
BUILD ?= build
JOBS  ?= $(shell nproc)

.PHONY: all deps configure build run test bench trial clean

all: build

deps:
	@scripts/setup-deps

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/bin/vanto

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build
	@for b in $(BUILD)/bench/bench_*; do [ -x "$$b" ] && "$$b"; done

trial: build
	$(BUILD)/tools/trials/rating_trial --jobs $(JOBS)

clean:
	rm -rf $(BUILD)
