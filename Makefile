# The two commands a newcomer needs: `make run` opens the lesson, `make test` runs every test.
# Both install what is missing first and build incrementally.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: setup build run test asan clean

setup:
	@scripts/setup.sh

$(BUILD)/CMakeCache.txt:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: setup $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/escalator-lesson

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD)
