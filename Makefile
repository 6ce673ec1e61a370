# One-stop set-up and build for a fresh Debian machine.
#   make run    build (Release) and start the game
#   make test   build with AddressSanitizer + UBSan and run every test
#   make test-costs  keep what each test cost in the last `make test`, so
#               that a fresh build starts the longest tests first
#   make test-opt  the same tests built optimised (RelWithDebInfo), no sanitizers
#   make bench  build (Release) and run the benchmarks and the start-up probes
#   make listen write every theme, jingle and voice line to build/listen
#   make soak   the soldier ledger over 1,000 seeds of 100 days (long)
#   make playthrough  every mode played to its end in a real window (under Xvfb
#               when there is no display), pictures in build/playthrough (long)

PACKAGES := cmake ninja-build g++ pkg-config \
            libsdl2-dev libsdl2-mixer-dev libcairo2-dev librsvg2-dev libpango1.0-dev \
            nlohmann-json3-dev libtinyxml2-dev \
            libfluidsynth-dev fluid-soundfont-gm flite1-dev libvorbis-dev \
            fonts-cardo fonts-dejavu-core \
            libgtest-dev libgmock-dev libbenchmark-dev \
            clang libclang-rt-14-dev

SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
JOBS ?= $(shell nproc)

.PHONY: deps run test test-costs build-test-opt test-opt soak playthrough playthrough-deps bench bench-deps fuzz fuzz-run build-release build-test clean format listen

deps:
	@missing=$$(for p in $(PACKAGES); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  echo "Installing:" $$missing; \
	  $(SUDO) apt-get update && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y --no-install-recommends $$missing; \
	fi

build-release: deps
	cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
	cmake --build build/release -j $(JOBS)

run: build-release
	./build/release/brassmoor

build-test: deps
	cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBRASSMOOR_SANITIZE=ON
	cmake --build build/test -j $(JOBS)

test: build-test
	cd build/test && ctest --output-on-failure -j $(JOBS)

# Renews tests/TestCosts.txt (what each test cost, for ctest to start the
# longest first on a fresh build) from the last run of `make test`: a whole
# run, not one narrowed with -R.
test-costs:
	@log=build/test/Testing/Temporary/LastTest.log; \
	[ -f $$log ] || { echo "no run of the tests in build/test to take the costs from"; exit 1; }; \
	{ echo "# Seconds each test took in the sanitizers' build, then its name (make test-costs renews it)."; \
	  awk '/^[0-9]+\/[0-9]+ Testing: / { name = substr($$0, index($$0, "Testing: ") + 9) } \
	       /^Test time = / && name != "" { printf "%.1f %s\n", $$4, name; name = "" }' $$log | sort -k1,1 -g -r; \
	} > tests/TestCosts.txt; echo "tests/TestCosts.txt renewed from $$log"

# The same tests optimised and without the sanitizers, in a build of their
# own: freed memory is handed out again at once there, so a test that tells
# objects apart by address, or leans on a value the sanitizers happen to
# leave, fails here. Line tables only, as in build/test, to keep links short.
build-test-opt: deps
	cmake -S . -B build/test-opt -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"
	cmake --build build/test-opt -j $(JOBS)

test-opt: build-test-opt
	cd build/test-opt && ctest --output-on-failure -j $(JOBS)

# The computer-game run's soldier ledger over many seeds, the seeds shared out
# among the test programs the runner starts side by side.
SOAK_SEEDS ?= 1000
SOAK_DAYS ?= 100
soak: build-test
	cd build/test && BRASSMOOR_LEDGER_SEEDS=$(SOAK_SEEDS) BRASSMOOR_LEDGER_DAYS=$(SOAK_DAYS) \
	  ctest -R 'SoldierLedger' --output-on-failure --timeout 0 -j $(JOBS)

# The five scenarios played from the title to each mode's end in a real
# window, every frame drawn by the window's renderer, with pictures of the
# window at their moments in build/playthrough/<mode>/. The Release build:
# drawing every frame is slow enough there, and `make test` already runs the
# same scenarios under the sanitizers headless. Without a display a virtual
# one is started for the run (xvfb, installed for this target only).
PLAYTHROUGH_PACKAGES := xvfb
PLAYTHROUGH_DIR := $(CURDIR)/build/playthrough
playthrough-deps:
	@$(MAKE) --no-print-directory deps PACKAGES="$(PLAYTHROUGH_PACKAGES)"

playthrough: build-release playthrough-deps
	@rm -rf $(PLAYTHROUGH_DIR) && mkdir -p $(PLAYTHROUGH_DIR); \
	xvfb=; \
	if [ -z "$$DISPLAY" ]; then \
	  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>$(PLAYTHROUGH_DIR)/.display 2>/dev/null & xvfb=$$!; \
	  trap 'kill $$xvfb 2>/dev/null' EXIT; \
	  while [ ! -s $(PLAYTHROUGH_DIR)/.display ] && kill -0 $$xvfb 2>/dev/null; do sleep 0.1; done; \
	  [ -s $(PLAYTHROUGH_DIR)/.display ] || { echo "Xvfb did not start"; exit 1; }; \
	  export DISPLAY=:$$(cat $(PLAYTHROUGH_DIR)/.display); rm $(PLAYTHROUGH_DIR)/.display; \
	  echo "A virtual display $$DISPLAY for the run"; \
	fi; \
	cd build/release && BRASSMOOR_WINDOWED=1 BRASSMOOR_PLAYTHROUGH_DIR=$(PLAYTHROUGH_DIR) \
	  ctest -R 'Scenario\.' --output-on-failure --timeout 0 -j $(JOBS); status=$$?; \
	echo "Pictures of the window, mode by mode:"; \
	find $(PLAYTHROUGH_DIR) -name '*.png' | sort; \
	exit $$status

# The benchmarks, then the start-up probes: StartupProbe (in-process, the
# main thread on the virtual clock) and ProcessProbe (the real binary in a
# real window, under a virtual display of its own when there is none, its
# first-start question answered by a click: xvfb and xdotool, for it only).
BENCH_PACKAGES := xvfb xdotool
bench-deps:
	@$(MAKE) --no-print-directory deps PACKAGES="$(BENCH_PACKAGES)"

bench: build-release bench-deps
	@for b in build/release/bench/*; do [ -x "$$b" ] && [ -f "$$b" ] && "$$b"; done

listen: build-release
	./build/release/brassmoor-listen build/listen

# The libFuzzer targets (fuzz/*.cpp) built with clang, on the few sources
# they reach; fuzz-run runs each for FUZZ_SECONDS on a copy of its seed
# corpus (fuzz/corpus/<name>), failing on a crash.
FUZZ_TARGETS := Amf3DecodeFuzz:amf3 SaveRecordFuzz:save
FUZZ_SECONDS ?= 60
fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBRASSMOOR_FUZZ=ON
	cmake --build build/fuzz -j $(JOBS) --target fuzz-targets

fuzz-run: fuzz
	@set -e; passed=0; for t in $(FUZZ_TARGETS); do \
	  name=$${t%%:*}; seeds=$${t##*:}; work=build/fuzz/corpus-$$seeds; \
	  mkdir -p $$work build/fuzz/crashes; \
	  echo "== $$name for $(FUZZ_SECONDS) s"; \
	  status=0; build/fuzz/$$name -max_total_time=$(FUZZ_SECONDS) -timeout=10 -rss_limit_mb=2048 \
	    -artifact_prefix=build/fuzz/crashes/$$name- $$work fuzz/corpus/$$seeds \
	    >build/fuzz/$$name.log 2>&1 || status=$$?; \
	  tail -n 3 build/fuzz/$$name.log; \
	  [ $$status -eq 0 ] || { tail -n 40 build/fuzz/$$name.log; echo "$$name failed ($$status)"; \
	    echo "fuzz: $$passed passed, 1 failed"; exit 1; }; \
	  passed=$$((passed + 1)); \
	done; echo "fuzz: $$passed passed, 0 failed"

format:
	find src tests bench -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf build
