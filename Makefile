# Zelvo: `make run` installs dependencies, builds and starts the app; `make test` runs every test;
# `make package` builds the Debian package.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= 2

.PHONY: all deps configure build run test bench package clean

all: build

deps:
	./scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

build: configure
	cmake --build $(BUILD_DIR) -j$(JOBS)

run: build
	./$(BUILD_DIR)/src/app/zelvo

test: build
	./scripts/run-tests.sh $(BUILD_DIR)

# The Debian package zelvo_<version>+<build>_<arch>.deb in $(BUILD_DIR) (see README, Install).
package: build
	cpack --config $(BUILD_DIR)/CPackConfig.cmake -G DEB -B $(BUILD_DIR)
	@ls -l $(BUILD_DIR)/zelvo_*.deb

bench: configure
	cmake --build $(BUILD_DIR) -j$(JOBS) --target benchmarks
	./scripts/run-benchmarks.sh $(BUILD_DIR)

clean:
	rm -rf $(BUILD_DIR)
