# Front door for players and contributors. Everything goes through CMake.
#   make run    install what playing needs if missing, build, start the game
#   make test   build and run every test, also under ASan + UBSan and TSan
#   make bench  build and run the benchmarks, and measure the page's cost in Chromium
#   make package build the Debian package of the game (krondal_*.deb)
#   make soak   play every level for hours of game time under the sanitizers
#   make format lay the sources out by .clang-format
#   make web    install emscripten if missing, build the game for the browser
#   make serve  build it and serve the page on 127.0.0.1 (WEB_PORT, default 8000)

BUILD      ?= build/release
BUILD_SAN  ?= build/sanitize
BUILD_TSAN ?= build/tsan
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_ARGS ?=
SOAK_ARGS  ?= all 200000 1 50
BENCH_ARGS ?= --benchmark_repetitions=3 --benchmark_report_aggregates_only=true
BUILD_WEB  ?= build/web
WEB_PORT   ?= 8000

.PHONY: all deps test-deps web-deps bench-deps build run test test-fast test-sanitize test-tsan bench \
        soak web serve install package clean format

all: build

# Debian packages, installed only when missing. Building and playing need a
# compiler, CMake, SDL2 and Xlib; the tests add GoogleTest, clang (the fuzz
# run), a virtual X server with its tools, a window manager and faketime (the
# scripts), and emscripten with Chromium (the browser test builds the page
# and plays it).
PLAY_PACKAGES  = build-essential cmake libsdl2-dev libx11-dev
TEST_PACKAGES  = $(PLAY_PACKAGES) libgtest-dev libgmock-dev clang xvfb xdotool x11-apps x11-utils \
                 imagemagick openbox libx11-dev faketime emscripten chromium python3
WEB_PACKAGES   = build-essential cmake emscripten python3
BENCH_PACKAGES = $(PLAY_PACKAGES) libbenchmark-dev xvfb xdotool x11-utils openbox
define install_missing
	@missing=""; for p in $(1); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "installing:$$missing"; \
	  SUDO=""; [ "$$(id -u)" -ne 0 ] && SUDO=sudo; \
	  $$SUDO apt-get update -qq && DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y -qq $$missing; \
	fi
endef
deps:
	$(call install_missing,$(PLAY_PACKAGES))
test-deps:
	$(call install_missing,$(TEST_PACKAGES))
web-deps:
	$(call install_missing,$(WEB_PACKAGES))
bench-deps:
	$(call install_missing,$(BENCH_PACKAGES))

# The tests are built along when GoogleTest is there (KRN_BUILD_TESTS=AUTO);
# the test targets ask for them.
build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(CMAKE_ARGS)
	cmake --build $(BUILD) -j$(JOBS)

run: build
	$(BUILD)/krondal $(ARGS)

test-fast: test-deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DKRN_BUILD_TESTS=ON $(CMAKE_ARGS)
	cmake --build $(BUILD) -j$(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)

test-sanitize: test-deps
	cmake -S . -B $(BUILD_SAN) -DCMAKE_BUILD_TYPE=Debug -DKRN_SANITIZE=ON -DKRN_BUILD_TESTS=ON $(CMAKE_ARGS)
	cmake --build $(BUILD_SAN) -j$(JOBS)
	cd $(BUILD_SAN) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j$(JOBS)

test-tsan: test-deps
	cmake -S . -B $(BUILD_TSAN) -DCMAKE_BUILD_TYPE=Debug -DKRN_TSAN=ON -DKRN_BUILD_TESTS=ON $(CMAKE_ARGS)
	cmake --build $(BUILD_TSAN) -j$(JOBS) --target test_frontend_test_audio_device
	cd $(BUILD_TSAN) && ctest --output-on-failure -R test_frontend_test_audio_device

test: test-fast test-sanitize test-tsan

bench: bench-deps
	cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DKRN_BUILD_BENCH=ON $(CMAKE_ARGS)
	cmake --build build/bench -j$(JOBS)
	@for b in build/bench/bench_*; do \
	  [ -x "$$b" ] || continue; \
	  case "$$b" in \
	    *bench_frontend_present*) \
	      if [ -n "$$DISPLAY" ]; then "$$b" $(BENCH_ARGS); \
	      else xvfb-run -a -s "-screen 0 1024x768x24" "$$b" $(BENCH_ARGS); fi ;; \
	    *) "$$b" $(BENCH_ARGS) 2>/dev/null ;; \
	  esac; \
	done
	bash bench/cpu_usage.sh build/bench/krondal 20
	@if command -v emcc >/dev/null; then $(MAKE) --no-print-directory web && bash bench/web_cpu.sh $(BUILD_WEB)/page 20; \
	else echo "bench: no emscripten, the page's cost not measured (make web-deps installs it)"; fi

# The long soak: every level for 200 000 steps under ASan + UBSan.
soak: deps
	cmake -S . -B $(BUILD_SAN) -DCMAKE_BUILD_TYPE=Debug -DKRN_SANITIZE=ON $(CMAKE_ARGS)
	cmake --build $(BUILD_SAN) -j$(JOBS) --target soak
	$(BUILD_SAN)/soak $(SOAK_ARGS)

# The browser build: page/ in $(BUILD_WEB) holds the page, krondal.js and
# krondal.wasm. emcc's JavaScript optimiser finds its modules through Debian's
# Node.js path, also under a Node.js that is not Debian's own.
web serve: export NODE_PATH := $(or $(NODE_PATH),/usr/share/nodejs)
web: web-deps
	emcmake cmake -S . -B $(BUILD_WEB) -DCMAKE_BUILD_TYPE=Release -DKRN_BUILD_WEB=ON -DKRN_BUILD_SDL=OFF \
	  -DKRN_BUILD_TESTS=OFF $(CMAKE_ARGS)
	cmake --build $(BUILD_WEB) -j$(JOBS) --target krondal_web

serve: web
	python3 tools/serve_web.py $(BUILD_WEB)/page $(WEB_PORT)

install: build
	cmake --install $(BUILD) $(if $(PREFIX),--prefix $(PREFIX))

# The Debian package: the program, its menu entry and its icon, built by
# CPack into $(BUILD).
package: build
	cd $(BUILD) && cpack -G DEB

# Lays the sources out by .clang-format; the pictures and maps keep their own layout.
FORMAT_FILES = $(shell git ls-files '*.cpp' '*.h' | grep -v -e '^src/content/images_' -e '^src/content/levels/level[0-9]')
format:
	clang-format -i $(FORMAT_FILES)

clean:
	rm -rf build
