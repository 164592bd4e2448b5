# The two commands a newcomer needs: `make run` opens the lesson, `make test` runs every test.
# Both install what is missing first and build incrementally. `make web` writes the browser lesson,
# one self-contained HTML file, to build-web/escalator-lesson.html; `make dist` writes the ready copies kept in
# dist/: that file and the site that installs and works offline, stamped with the digest of their sources.
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
WEB_BUILD ?= build-web
JOBS ?= $(shell nproc)
SANITIZERS = -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer

.PHONY: setup build run test sanitize web site dist clean

setup:
	@scripts/setup.sh

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: setup $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/escalator-lesson

# The browser tests open the page and the site that `make site` builds.
test: build site
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	$(MAKE) --no-print-directory sanitize

# The same tests once more, built with AddressSanitizer and UndefinedBehaviorSanitizer; leaks are checked
# at the exit of every test program. The browser and package tests only make sense on the real build.
$(SANITIZE_BUILD)/CMakeCache.txt:
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Debug \
	  -DCMAKE_CXX_FLAGS="$(SANITIZERS)" -DCMAKE_EXE_LINKER_FLAGS="$(SANITIZERS)"

# Then the end-to-end tests once more against the sanitizer build of the real program, in Xvfb, for the X11
# paths; leaks that third-party libraries keep until exit are suppressed by library (tests/sanitizers/lsan.supp).
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizers/lsan.supp:print_suppressions=0

sanitize: setup $(SANITIZE_BUILD)/CMakeCache.txt
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	$(SANITIZER_ENV) ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS) -LE 'e2e|web' -E '^packaging'
	$(SANITIZER_ENV) ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS) -L e2e

# Emscripten's tools are node scripts that need Debian's node modules, also where another node is first
# on the PATH. Debian's emscripten ships its system libraries prebuilt, so nothing is built into a cache.
WEB_ENV = NODE_PATH=/usr/share/nodejs

$(WEB_BUILD)/CMakeCache.txt:
	$(WEB_ENV) emcmake cmake -S . -B $(WEB_BUILD) -DCMAKE_BUILD_TYPE=Release

web: setup $(WEB_BUILD)/CMakeCache.txt
	$(WEB_ENV) cmake --build $(WEB_BUILD) -j $(JOBS)
	ctest --test-dir $(WEB_BUILD) --output-on-failure

# The site (index.html, manifest, service worker, icons) beside the file, in build-web/dist/.
site: web
	python3 frontends/web/site/make_site.py --root . --page $(WEB_BUILD)/escalator-lesson.html --out $(WEB_BUILD)/dist

# The copies in the repository, which a test holds to the current sources: after a change to the lesson, run this
# and commit dist/.
dist: web
	python3 frontends/web/site/make_site.py --root . --page $(WEB_BUILD)/escalator-lesson.html --out dist

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(WEB_BUILD)
