# What `make graph` draws of the build: the libraries of the layers and the
# programs and parts built from them, without tests, fuzzers, benchmarks,
# the test-only copies of the parts' code or outside libraries.
set(GRAPHVIZ_GRAPH_NAME "kestrane256")
set(GRAPHVIZ_EXTERNAL_LIBS FALSE)
set(GRAPHVIZ_GENERATE_PER_TARGET FALSE)
set(GRAPHVIZ_GENERATE_DEPENDERS FALSE)
set(GRAPHVIZ_CUSTOM_TARGETS FALSE)
set(GRAPHVIZ_IGNORE_TARGETS "_tests$" "^fuzz_" "_bench$" "_core$" "^kstv_test_support$" "_headless_screen$"
                            "^echo_part$" "^mixed_picture$" "^sdl_idle$"
                            "^gtest" "^gmock" "^benchmark")
