# Front door for players and contributors. Everything goes through CMake.
#   make run    install what is missing, build, start the game
#   make test   build and run every test, also under ASan + UBSan and TSan
#   make bench  build and run the benchmarks
#   make soak   play every level for hours of game time under the sanitizers
#   make format lay the sources out by .clang-format

BUILD      ?= build/release
BUILD_SAN  ?= build/sanitize
BUILD_TSAN ?= build/tsan
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_ARGS ?=
SOAK_ARGS  ?= all 200000 1 50
BENCH_ARGS ?= --benchmark_repetitions=3 --benchmark_report_aggregates_only=true

.PHONY: all deps build run test test-fast test-sanitize test-tsan bench soak install clean format

all: build

# Debian packages the game and its tests need; installed only when missing.
DEB_PACKAGES = build-essential cmake libsdl2-dev libgtest-dev libgmock-dev libbenchmark-dev clang \
               xvfb xdotool x11-apps imagemagick libx11-dev faketime
deps:
	@missing=""; for p in $(DEB_PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "installing:$$missing"; \
	  SUDO=""; [ "$$(id -u)" -ne 0 ] && SUDO=sudo; \
	  $$SUDO apt-get update -qq && DEBIAN_FRONTEND=noninteractive $$SUDO apt-get install -y -qq $$missing; \
	fi

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release $(CMAKE_ARGS)
	cmake --build $(BUILD) -j$(JOBS)

run: build
	$(BUILD)/krondal $(ARGS)

test-fast: build
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)

test-sanitize: deps
	cmake -S . -B $(BUILD_SAN) -DCMAKE_BUILD_TYPE=Debug -DKRN_SANITIZE=ON $(CMAKE_ARGS)
	cmake --build $(BUILD_SAN) -j$(JOBS)
	cd $(BUILD_SAN) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j$(JOBS)

test-tsan: deps
	cmake -S . -B $(BUILD_TSAN) -DCMAKE_BUILD_TYPE=Debug -DKRN_TSAN=ON $(CMAKE_ARGS)
	cmake --build $(BUILD_TSAN) -j$(JOBS) --target test_frontend_test_audio_device
	cd $(BUILD_TSAN) && ctest --output-on-failure -R test_frontend_test_audio_device

test: test-fast test-sanitize test-tsan

bench: deps
	cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release -DKRN_BUILD_BENCH=ON $(CMAKE_ARGS)
	cmake --build build/bench -j$(JOBS)
	@for b in build/bench/bench_*; do \
	  [ -x "$$b" ] || continue; \
	  case "$$b" in \
	    *bench_frontend_present*) \
	      if [ -n "$$DISPLAY" ]; then SDL_RENDER_DRIVER=software "$$b" $(BENCH_ARGS); \
	      else SDL_RENDER_DRIVER=software xvfb-run -a -s "-screen 0 1024x768x24" "$$b" $(BENCH_ARGS); fi ;; \
	    *) "$$b" $(BENCH_ARGS) 2>/dev/null ;; \
	  esac; \
	done

# The long soak: every level for 200 000 steps under ASan + UBSan.
soak: deps
	cmake -S . -B $(BUILD_SAN) -DCMAKE_BUILD_TYPE=Debug -DKRN_SANITIZE=ON $(CMAKE_ARGS)
	cmake --build $(BUILD_SAN) -j$(JOBS) --target soak
	$(BUILD_SAN)/soak $(SOAK_ARGS)

install: build
	cmake --install $(BUILD) $(if $(PREFIX),--prefix $(PREFIX))

# Lays the sources out by .clang-format; the pictures and maps keep their own layout.
FORMAT_FILES = $(shell git ls-files '*.cpp' '*.h' | grep -v -e '^src/content/images_' -e '^src/content/levels/level[0-9]')
format:
	clang-format -i $(FORMAT_FILES)

clean:
	rm -rf build
