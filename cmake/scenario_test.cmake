# SPDX-License-Identifier: MIT
# Scenario tests: a runner script that checks itself (expect …, docs/runner.md) played headless by
# the real game. CTest judges it by the game's exit code; the script's one "error:" line says why.
#
#   sq_scenario_test(NAME SCRIPT [DATA FOLDER] [AFTER TEST] [REQUIRES FIXTURE…] [ENVIRONMENT VAR=VALUE…])
#
# The game plays on the data folder scenario-data/NAME of the build tree (scenario-data/FOLDER
# with DATA), emptied as the test starts, so each test is a first start. AFTER runs the test once
# TEST has passed, on the folder TEST left, without emptying it: a later start of the game (such a
# test does not repeat on its own). REQUIRES names further fixtures (set-up tests) the test needs;
# ENVIRONMENT is passed to the game.
set(SQ_SCENARIO_DATA ${CMAKE_BINARY_DIR}/scenario-data)

function(sq_scenario_test name script)
  cmake_parse_arguments(arg "" "DATA;AFTER" "REQUIRES;ENVIRONMENT" ${ARGN})
  if(NOT arg_DATA)
    set(arg_DATA ${name})
  endif()
  set(data ${SQ_SCENARIO_DATA}/${arg_DATA})
  set(game $<TARGET_FILE:spirit-quest> --headless --data-dir ${data} --seed 1 --script ${script})
  if(arg_AFTER)
    add_test(NAME ${name} COMMAND ${game})
    set_property(TEST ${arg_AFTER} APPEND PROPERTY FIXTURES_SETUP ${arg_AFTER}_done)
    list(APPEND arg_REQUIRES ${arg_AFTER}_done)
  else()
    # exec: the test's result is the game's own exit code.
    add_test(NAME ${name} COMMAND sh -c "rm -rf \"$0\" && exec \"$@\"" ${data} ${game})
  endif()
  if(arg_REQUIRES)
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED "${arg_REQUIRES}")
  endif()
  if(arg_ENVIRONMENT)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${arg_ENVIRONMENT}")
  endif()
endfunction()
