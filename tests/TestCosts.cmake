# Read by ctest after every test program's list of tests: each test's cost in
# seconds, from tests/TestCosts.txt, so that a fresh build starts the longest
# tests first and the last one to finish is not a long one started late.
# Once ctest has timed a run of its own, its figures take over.
# `make test-costs` renews the table from the last run in build/test.
file(STRINGS "${CMAKE_CURRENT_LIST_DIR}/TestCosts.txt" brassmoor_cost_lines REGEX "^[0-9.]+ ")
foreach(brassmoor_cost_line IN LISTS brassmoor_cost_lines)
  # Seconds, one space, then the name as ctest has it (spaces and all).
  string(REGEX MATCH "^([0-9.]+) (.+)$" brassmoor_cost_pair "${brassmoor_cost_line}")
  set_tests_properties("${CMAKE_MATCH_2}" PROPERTIES COST ${CMAKE_MATCH_1})
endforeach()
