# Two commands on a fresh Debian 12 machine: `make run` and `make test`.
BUILD ?= build
JOBS  ?= $(shell nproc)
# The makes CMake runs are this one's sub-makes: without this each says which folder it enters.
MAKEFLAGS += --no-print-directory

.PHONY: all setup configure build test run clean core-only translations bench bench-learning

all: build

setup:
	@tools/setup-deps.sh

configure: setup
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

# `make run` builds quietly (only a failed build shows its log), unless V=1 asks to see it.
build: configure
	@if [ -n "$(QUIET)" ] && [ -z "$(V)" ]; then \
	  cmake --build $(BUILD) -j $(JOBS) >$(BUILD)/build.log 2>&1 || \
	    { cat $(BUILD)/build.log; exit 1; }; \
	else cmake --build $(BUILD) -j $(JOBS); fi

test: build core-only
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# Proves the game core builds and passes its tests with nothing but the standard library.
core-only: setup
	@cmake -S . -B $(BUILD)-core -DQUILLBEE_CORE_ONLY=ON >/dev/null
	@cmake --build $(BUILD)-core -j $(JOBS)
	cd $(BUILD)-core && ctest --output-on-failure -j $(JOBS)

run: QUIET = 1
run: build
	@cd "$(HOME)" && "$(CURDIR)/$(BUILD)/bin/quillbee"

# Start-up, memory and at-rest CPU beside tuxmath and gcompris-qt where installed (some minutes;
# never part of the tests). BENCH_ARGS go to bench/startup.sh, e.g. BENCH_ARGS="--runs 7".
bench: build
	@cmake --build $(BUILD) -j $(JOBS) --target xwatch
	bench/startup.sh --xwatch $(BUILD)/bin/xwatch $(BENCH_ARGS) $(BUILD)/bin/quillbee

# Facts simulated children keep, fluently, per minute played: the game's rounds beside plain
# flash-card schedules, the same children and minutes (under a minute; never part of the tests).
bench-learning: configure
	@cmake --build $(BUILD) -j $(JOBS) --target learning_bench
	@echo "commit $$(git rev-parse --short HEAD)$$(git diff --quiet HEAD -- . || echo ' (with changes)')"
	@$(BUILD)/bin/learning_bench $(BENCH_ARGS)

# Refreshes translations/*.ts from the sources (lupdate): new texts come in unfinished.
translations: configure
	@cmake --build $(BUILD) --target update_translations

clean:
	rm -rf $(BUILD) $(BUILD)-core $(BUILD)-fuzz $(BUILD)-sanitize

# Installs the game as a desktop application under PREFIX (DESTDIR is honoured, for staging).
PREFIX ?= /usr/local
.PHONY: install deb
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# Builds the Debian packages (the game and its -dbgsym) with debian/ the way Debian does,
# from a copy of the source in $(BUILD)/deb/quillbee, so they land in $(BUILD)/deb/.
deb: setup
	rm -rf $(BUILD)/deb && mkdir -p $(BUILD)/deb/quillbee
	tar -cf - --exclude-vcs --exclude='./build*' --exclude='./$(BUILD)' . | tar -xf - -C $(BUILD)/deb/quillbee
	cd $(BUILD)/deb/quillbee && DEB_BUILD_OPTIONS="parallel=$(JOBS)" dpkg-buildpackage -us -uc -b
	@ls -1 $(BUILD)/deb/*.deb

# Robustness. fuzz: every fuzz target (clang's libFuzzer, in a build folder of its own)
# runs side by side for FUZZ_SECONDS; findings land in $(BUILD)-fuzz/fuzz-findings/.
FUZZ_SECONDS ?= 60
SANITIZE_FLAGS = -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer
SANITIZE_ENV = ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/harden/lsan.supp:print_suppressions=0
.PHONY: fuzz test-sanitize soak
fuzz: setup
	@cmake -S . -B $(BUILD)-fuzz -DCMAKE_CXX_COMPILER=clang++ -DQUILLBEE_FUZZ=ON \
		-DQUILLBEE_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(BUILD)-fuzz -j $(JOBS) --target fuzzers
	fuzz/run.sh $(BUILD)-fuzz $(FUZZ_SECONDS)

# The whole test suite built with AddressSanitizer and UndefinedBehaviorSanitizer.
test-sanitize: setup
	@cmake -S . -B $(BUILD)-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo \
		-DCMAKE_CXX_FLAGS="$(SANITIZE_FLAGS)" -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZE_FLAGS)" >/dev/null
	@$(SANITIZE_ENV) cmake --build $(BUILD)-sanitize -j $(JOBS)
	cd $(BUILD)-sanitize && $(SANITIZE_ENV) ctest --output-on-failure -j $(JOBS)

# Long play: the simulated child plays 10,000 cards through the real window, and the
# game is killed 200 times while it is played.
soak: configure
	@cmake --build $(BUILD) -j $(JOBS) --target harden_soak_test harden_crash_test
	cd $(BUILD)/test-scratch/harden_soak_test && QB_SOAK_CARDS=10000 QB_SOAK_SESSION=300 \
		QB_TEST_SCRATCH=$$PWD HOME=$$PWD XDG_CONFIG_HOME=$$PWD/config \
		$(CURDIR)/tests/support/run-test.sh $(CURDIR)/$(BUILD)/bin/harden_soak_test
	cd $(BUILD)/test-scratch/harden_crash_test && QB_KILLS=200 QB_BIN_DIR=$(CURDIR)/$(BUILD)/bin \
		QB_TEST_SCRATCH=$$PWD HOME=$$PWD XDG_CONFIG_HOME=$$PWD/config \
		$(CURDIR)/tests/support/run-test.sh $(CURDIR)/$(BUILD)/bin/harden_crash_test
