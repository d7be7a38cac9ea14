# Two entry points: `make run` builds and starts the program, `make test` builds and runs every test.
# `make install` puts the program built by `make run` in place (PREFIX, DESTDIR), `make uninstall`
# removes what it put there.
JOBS ?= $(shell nproc)
# Tests at once: a save to a FUSE stick given more than a second per call fails under heavier load.
TEST_JOBS ?= $(shell n=$$(nproc); [ $$n -gt 8 ] && n=8; echo $$n)
PREFIX ?= /usr/local

.PHONY: deps deps-run run build test fuzz bench clean install uninstall

# deps-run: what building and running the program needs; deps: that and every test tool.
deps-run:
	@scripts/install-deps.sh run

deps:
	@scripts/install-deps.sh test

build: deps-run
	cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARNHOLD_TESTS=OFF
	cmake --build build/release --target varnhold program_icons -j $(JOBS)

run: build
	build/release/varnhold

# Builds (as `make build`), then installs. As root in another user's build folder (`sudo make
# install` after `make run`) it installs what is built and builds nothing, so that no file of that
# folder becomes root's.
install:
	@if [ "$$(id -u)" -eq 0 ] && [ -d build/release ] && [ "$$(stat -c %u build/release)" -ne 0 ]; then \
	  [ -f build/release/varnhold ] && [ -f build/release/data/icons.stamp ] || \
	    { echo "make install: build/release is not built: run make build first, as its owner" >&2; exit 1; }; \
	else $(MAKE) --no-print-directory build; fi
	DESTDIR="$(DESTDIR)" cmake --install build/release --prefix "$(PREFIX)"

uninstall:
	cmake -DBUILD=build/release -P data/uninstall.cmake

# The fuzz targets, built with clang and run briefly, FUZZ_SECONDS in all: the config reader
# (whole files into one running program, inputs of any length up to 64 KiB from the start) and
# the line rules (one line read, one value written; no rule depends on the length of a line
# beyond its first few characters).
FUZZ_SECONDS ?= 20
FUZZ_HALF = $$(( $(FUZZ_SECONDS) / 2 ))
fuzz: deps
	cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DVARNHOLD_FUZZ=ON -DVARNHOLD_TESTS=OFF
	cmake --build build/fuzz -j $(JOBS)
	mkdir -p build/fuzz/corpus build/fuzz/corpus-lines
	cp tests/data/fuzz-seeds/* build/fuzz/corpus/ 2>/dev/null || true
	cp tests/data/fuzz-seeds-lines/* build/fuzz/corpus-lines/ 2>/dev/null || true
	build/fuzz/fuzz_config_reader -max_total_time=$(FUZZ_HALF) -max_len=65536 -len_control=0 -artifact_prefix=build/fuzz/ \
	  build/fuzz/corpus > build/fuzz/run.log 2>&1 || { tail -n 40 build/fuzz/run.log; exit 1; }
	tail -n 2 build/fuzz/run.log
	build/fuzz/fuzz_line_rules -max_total_time=$(FUZZ_HALF) -max_len=1024 -artifact_prefix=build/fuzz/lines- \
	  build/fuzz/corpus-lines > build/fuzz/run-lines.log 2>&1 || { tail -n 40 build/fuzz/run-lines.log; exit 1; }
	tail -n 2 build/fuzz/run-lines.log

test: deps fuzz
	cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVARNHOLD_SANITIZE=ON -DVARNHOLD_BENCH=ON
	cmake --build build/test -j $(JOBS)
	cd build/test && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(TEST_JOBS)

bench: deps
	cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARNHOLD_TESTS=OFF -DVARNHOLD_BENCH=ON
	cmake --build build/bench -j $(JOBS)
	for b in build/bench/bench_*; do if [ -f "$$b" ] && [ -x "$$b" ]; then "$$b" || exit 1; fi; done

clean:
	rm -rf build
