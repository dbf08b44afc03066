# Two commands on a fresh Debian 12 machine: `make run` and `make test`.
BUILD ?= build
JOBS  ?= $(shell nproc)

.PHONY: all setup configure build test run clean core-only

all: build

setup:
	@tools/setup-deps.sh

configure: setup
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

test: build core-only
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# Proves the game core builds and passes its tests with nothing but the standard library.
core-only: setup
	@cmake -S . -B $(BUILD)-core -DQUILLBEE_CORE_ONLY=ON >/dev/null
	@cmake --build $(BUILD)-core -j $(JOBS)
	cd $(BUILD)-core && ctest --output-on-failure -j $(JOBS)

run: build
	cd "$(HOME)" && "$(CURDIR)/$(BUILD)/bin/quillbee"

clean:
	rm -rf $(BUILD) $(BUILD)-core

# Installs the game as a desktop application under PREFIX (DESTDIR is honoured, for staging).
PREFIX ?= /usr/local
.PHONY: install deb
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)"

# Builds the Debian package (installs to /usr) into $(BUILD)/.
deb: build
	cd $(BUILD) && cpack -G DEB
	@ls -1 $(BUILD)/quillbee_*.deb
