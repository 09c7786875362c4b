# SPDX-License-Identifier: MIT
# `cmake --install` into a fresh folder gives a game that plays from its own share/spirit-quest:
# it says so in its log, loads a level and its replay from there, and finds its sounds; the
# desktop entry, the metadata, the icons and the man page are in their places. -DBUILD= -DWORK=
foreach(v BUILD WORK)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "install_test.cmake needs -D${v}=")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${WORK}/usr OUTPUT_QUIET RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${rc})")
endif()
foreach(f bin/spirit-quest share/applications/example.spiritquest.SpiritQuest.desktop
          share/metainfo/example.spiritquest.SpiritQuest.metainfo.xml share/man/man6/spirit-quest.6.gz
          share/icons/hicolor/256x256/apps/spirit-quest.png share/icons/hicolor/48x48/apps/spirit-quest.png
          share/spirit-quest/catalogues/skins.json share/spirit-quest/levels/Level_1.tmj
          share/spirit-quest/audio/manifest.txt)
  if(NOT EXISTS ${WORK}/usr/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
file(WRITE ${WORK}/play.script "load Level_1\nexpect-scene Level_1\nreplay Level_1.txt\nrun 1\nexpect-replay running == true\nexpect-audio clips > 0\n")
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=SQ_ASSETS_DIR --unset=SQ_AUDIO_DIR
                        ${WORK}/usr/bin/spirit-quest --headless --data-dir ${WORK}/data --seed 1 --script ${WORK}/play.script
                WORKING_DIRECTORY ${WORK} OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT err MATCHES "installed game: data from ${WORK}/usr/share/spirit-quest")
  message(FATAL_ERROR "the installed game did not play from its own data (${rc}):\n${out}\n${err}")
endif()
execute_process(COMMAND ${WORK}/usr/bin/spirit-quest --version OUTPUT_VARIABLE v)
if(NOT v MATCHES "^spirit-quest [0-9]+\\.[0-9]+\\.[0-9]+ \\(commit [0-9a-f]+(-dirty)?\\)")
  message(FATAL_ERROR "--version does not name the version and the commit: ${v}")
endif()
file(REMOVE_RECURSE ${WORK})
