# The README's two commands: `make play` and `make test`.
JOBS ?= $(shell nproc)

.PHONY: deps play test build-release build-asan bench clean

deps:
	@bash scripts/install-deps.sh

build-release: deps
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

build-asan: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)

play: build-release
	./build/release/app/bistro

test: build-asan
	ctest --preset asan -j $(JOBS)

bench: build-release
	./build/release/bench/bistro_bench

clean:
	rm -rf build
