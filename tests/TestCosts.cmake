# Read by ctest after every test program's list of tests: each test's cost in
# seconds, from tests/TestCosts.txt, so that a fresh build starts the longest
# tests first and the last one to finish is not a long one started late.
# Once ctest has timed a run of its own, its figures take over.
# `make test-costs` renews the table from the last run in build/test.
file(STRINGS "${CMAKE_CURRENT_LIST_DIR}/TestCosts.txt" brassmoor_cost_lines REGEX "^[^ #]+ [0-9.]+$")
foreach(brassmoor_cost_line IN LISTS brassmoor_cost_lines)
  string(REPLACE " " ";" brassmoor_cost_pair "${brassmoor_cost_line}")
  list(GET brassmoor_cost_pair 0 brassmoor_cost_test)
  list(GET brassmoor_cost_pair 1 brassmoor_cost_seconds)
  set_tests_properties("${brassmoor_cost_test}" PROPERTIES COST ${brassmoor_cost_seconds})
endforeach()
