# SPDX-License-Identifier: MIT
# Prepares the two scenario scripts that play a level's recorded replay (the checks are in the
# scripts, filled from replay_terrain.script.in and replay_full.script.in):
#   WORK/terrain.script  on WORK/assets, a copy of the map keeping only the start and marker
#                        points, the loose floors the way crosses (FallingItem) and the updrafts
#                        (WindColumn): the terrain alone must take the hero to the exit door;
#   WORK/full.script     on the real assets: the replay wins the whole level.
# -DASSETS= (the assets folder) -DLEVEL=n -DTEMPLATES= (the folder of the .in files) -DWORK=
set(map ${ASSETS}/levels/Level_${LEVEL}.tmj)
set(replay ${ASSETS}/replays/Level_${LEVEL}.txt)
foreach(f ${map} ${replay})
  if(NOT EXISTS ${f})
    message(FATAL_ERROR "missing ${f}")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/assets/levels)
file(READ ${map} json)

# The exit door's centre, in world units (map pixels, y down, to tiles).
string(JSON tile GET "${json}" tilewidth)
string(JSON nlayers LENGTH "${json}" layers)
math(EXPR last_layer "${nlayers} - 1")
set(door_x "")
# The double jump comes from an orb the terrain copy leaves out: that copy starts with it.
set(SETUP "# the hero has what he has at a first start")
foreach(li RANGE ${last_layer})
  string(JSON ltype GET "${json}" layers ${li} type)
  if(NOT ltype STREQUAL "objectgroup")
    continue()
  endif()
  string(JSON nobj LENGTH "${json}" layers ${li} objects)
  if(nobj EQUAL 0)
    continue()
  endif()
  math(EXPR last_obj "${nobj} - 1")
  set(keep "[]")
  set(k 0)
  foreach(oi RANGE ${last_obj})
    string(JSON obj GET "${json}" layers ${li} objects ${oi})
    string(JSON cls ERROR_VARIABLE e GET "${obj}" type)
    if(e OR cls STREQUAL "")
      string(JSON cls ERROR_VARIABLE e GET "${obj}" class)
    endif()
    # A boss arena's exit stands for its door.
    if(cls STREQUAL "Door" OR cls STREQUAL "DoorMoveBoss1")
      string(JSON x GET "${obj}" x)
      string(JSON w GET "${obj}" width)
      math(EXPR door_x "(${x} + ${w} / 2) / ${tile}")
    endif()
    if(cls STREQUAL "CollectDoubleJump")
      set(SETUP "record doubleJump true  # the map's double-jump orb is left out")
    endif()
    # An updraft is part of the way, as a slope is.
    if(cls STREQUAL "StartPoint" OR cls STREQUAL "Point" OR cls STREQUAL "FallingItem" OR cls STREQUAL "WindColumn")
      string(JSON keep SET "${keep}" ${k} "${obj}")
      math(EXPR k "${k} + 1")
    endif()
  endforeach()
  string(JSON json SET "${json}" layers ${li} objects "${keep}")
endforeach()
if(door_x STREQUAL "")
  message(FATAL_ERROR "Level_${LEVEL} has no Door")
endif()

# A private assets folder: the real catalogues and tilesets, the reduced map.
file(CREATE_LINK ${ASSETS}/catalogues ${WORK}/assets/catalogues SYMBOLIC)
file(CREATE_LINK ${ASSETS}/levels/tilesets ${WORK}/assets/levels/tilesets SYMBOLIC)
file(CREATE_LINK ${ASSETS}/replays ${WORK}/assets/replays SYMBOLIC)
file(WRITE ${WORK}/assets/levels/Level_${LEVEL}.tmj "${json}")

# The replay's length: its last event, plus time to walk out the rest; what it banks.
file(STRINGS ${replay} lines REGEX "^[ \t]*[0-9]")
set(end 0)
foreach(l IN LISTS lines)
  string(REGEX MATCH "^[ \t]*([0-9.]+)" m "${l}")
  set(end ${CMAKE_MATCH_1})
endforeach()
string(REGEX REPLACE "\\..*" "" end "${end}")
math(EXPR RUN_FOR "${end} + 3")
math(EXPR UNTIL "${RUN_FOR} + 10")
file(STRINGS ${replay} want REGEX "^# expect coins [0-9]+")
# A replay of a level past the double jump's level that needs it says so; both runs start with it.
set(SETUP_FULL "# the hero has what he has at a first start")
file(STRINGS ${replay} with_double REGEX "^# with the double jump")
if(with_double)
  set(SETUP "record doubleJump true  # the replay needs the double jump")
  set(SETUP_FULL "${SETUP}")
endif()
string(REGEX MATCH "[0-9]+$" COINS "${want}")

math(EXPR NEXT "${LEVEL} + 1")
math(EXPR DOOR_REACHED "${door_x} - 1")
set(REPLAY ${replay})
configure_file(${TEMPLATES}/replay_terrain.script.in ${WORK}/terrain.script @ONLY)
if(NOT COINS STREQUAL "")
  configure_file(${TEMPLATES}/replay_full.script.in ${WORK}/full.script @ONLY)
endif()
