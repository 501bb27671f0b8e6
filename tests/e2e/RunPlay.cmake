# Runs one play script on the game in a fresh data folder, then checks what it dumped.
#   cmake -DVELMORA=bin/velmora -DSAVETOOL=bin/savetool -DSCRIPT=x.play -DWORK=dir -DSHOTS=dir -P RunPlay.cmake
#
# Lines of a script starting with "#@" (the game reads them as comments):
#   #@ args: --lang 41             more arguments for velmora
#   #@ after: first-start.play     plays that script of the same folder first, on the same data
#                                  folder (its own "#@" lines hold for it): a second start of a
#                                  saved game
#   #@ save: progress.json         stores a prepared progress as the saved game before the start:
#                                  GameData JSON as savetool writes it, or a dump (its "GameData")
#   #@ expect-json FILE PATH VALUE after the run, the member PATH (names and array indexes
#                                  separated by dots) of the JSON FILE written by "dump FILE" must
#                                  be VALUE; an array or object is compared as JSON text without
#                                  blanks; true and false are ON and OFF
#   #@ expect-log TEXT             after the run, the game's log must hold TEXT
#   #@ expect-analytics TEXT       after the run, the analytics events (analytics.jsonl, one JSON
#                                  object a line) must hold TEXT, e.g. "event":"Week","params":{"Select":"2"}
#   #@ expect-no-analytics TEXT    ... and must not hold TEXT
# The data folder and every relative FILE are under WORK; velmora runs in WORK.
cmake_minimum_required(VERSION 3.25)

foreach(var VELMORA SAVETOOL SCRIPT WORK SHOTS)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "RunPlay.cmake needs -D${var}=...")
  endif()
endforeach()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/data ${SHOTS})

# Reads the "#@ key: value" lines of a script into <prefix>_<key> lists.
function(read_directives script prefix)
  file(STRINGS ${script} lines REGEX "^#@")
  foreach(key args after save expect-json expect-log expect-analytics expect-no-analytics)
    set(${prefix}_${key} "")
  endforeach()
  foreach(line IN LISTS lines)
    if(line MATCHES "^#@ *([a-z-]+):? +(.*)$")
      set(key ${CMAKE_MATCH_1})
      set(value ${CMAKE_MATCH_2})
      if(NOT key MATCHES "^(args|after|save|expect-json|expect-log|expect-analytics|expect-no-analytics)$")
        message(FATAL_ERROR "${script}: unknown line \"${line}\"")
      endif()
      list(APPEND ${prefix}_${key} "${value}")
    endif()
  endforeach()
  foreach(key args after save expect-json expect-log expect-analytics expect-no-analytics)
    set(${prefix}_${key} "${${prefix}_${key}}" PARENT_SCOPE)
  endforeach()
endfunction()

# Stores a progress (GameData JSON or a dump) as the saved game of the data folder.
function(seed_save file)
  file(READ ${file} json)
  string(JSON data ERROR_VARIABLE not_dump GET "${json}" GameData)
  if(NOT not_dump)
    set(json "${data}")
  endif()
  file(WRITE ${WORK}/seed.json "${json}")
  execute_process(COMMAND ${SAVETOOL} encode INPUT_FILE ${WORK}/seed.json OUTPUT_FILE ${WORK}/seed.b64
                  RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${file} is not a progress: ${err}")
  endif()
  # savetool ends its output with a newline, which is no part of the Base64 text
  file(READ ${WORK}/seed.b64 b64)
  string(STRIP "${b64}" b64)
  file(WRITE ${WORK}/seed.b64 "${b64}")
  execute_process(COMMAND ${SAVETOOL} set Save --data ${WORK}/data INPUT_FILE ${WORK}/seed.b64 RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cannot store ${file} as the saved game: ${err}")
  endif()
endfunction()

function(play script depth)
  if(depth GREATER 8)
    message(FATAL_ERROR "${script}: \"after\" lines go round in a circle")
  endif()
  get_filename_component(dir ${script} DIRECTORY)
  read_directives(${script} d)
  foreach(before IN LISTS d_after)
    math(EXPR next "${depth} + 1")
    play(${dir}/${before} ${next})
  endforeach()
  foreach(save IN LISTS d_save)
    seed_save(${dir}/${save})
  endforeach()
  set(extra "")
  foreach(a IN LISTS d_args)
    separate_arguments(words UNIX_COMMAND "${a}")
    list(APPEND extra ${words})
  endforeach()
  get_filename_component(name ${script} NAME)
  message(STATUS "play ${name} ${extra}")
  execute_process(COMMAND ${VELMORA} --headless --script ${script} --data ${WORK}/data --shots ${SHOTS} ${extra}
                  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${name} failed (${rc}):\n${out}")
  endif()
  foreach(check IN LISTS d_expect-json)
    if(NOT check MATCHES "^([^ ]+) +([^ ]+) +(.*)$")
      message(FATAL_ERROR "${name}: expect-json needs FILE PATH VALUE, not \"${check}\"")
    endif()
    set(file ${CMAKE_MATCH_1})
    set(path ${CMAKE_MATCH_2})
    set(want ${CMAKE_MATCH_3})
    if(NOT EXISTS ${WORK}/${file})
      message(FATAL_ERROR "${name}: no ${file} was dumped")
    endif()
    file(READ ${WORK}/${file} json)
    string(REPLACE "." ";" keys "${path}")
    string(JSON got ERROR_VARIABLE err GET "${json}" ${keys})
    if(err)
      message(FATAL_ERROR "${name}: ${file} has no ${path} (${err})")
    endif()
    string(REGEX REPLACE "[ \t\r\n]" "" got_flat "${got}")
    string(REGEX REPLACE "[ \t\r\n]" "" want_flat "${want}")
    if(NOT got_flat STREQUAL want_flat)
      message(FATAL_ERROR "${name}: ${file} ${path} is ${got}, expected ${want}")
    endif()
    message(STATUS "  ${file} ${path} = ${got}")
  endforeach()
  set(events "")
  if(EXISTS ${WORK}/data/analytics.jsonl)
    file(READ ${WORK}/data/analytics.jsonl events)
  endif()
  foreach(text IN LISTS d_expect-analytics)
    string(FIND "${events}" "${text}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${name}: the analytics events do not hold \"${text}\"")
    endif()
    message(STATUS "  analytics: ${text}")
  endforeach()
  foreach(text IN LISTS d_expect-no-analytics)
    string(FIND "${events}" "${text}" at)
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "${name}: the analytics events hold \"${text}\"")
    endif()
  endforeach()
  foreach(text IN LISTS d_expect-log)
    file(READ ${WORK}/data/velmora.log log)
    string(FIND "${log}" "${text}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${name}: the log does not hold \"${text}\"")
    endif()
  endforeach()
endfunction()

play(${SCRIPT} 0)
