# What quillet-script does when its script or its transcript is not an ordinary file,
# or its settings file is the users file:
#   cmake -D PROGRAM=quillet-script -D RUN_FOLDER=folder -P RunDriverFailures.cmake
# Each case gives the exit status of the driver's interface and a clear message.
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${RUN_FOLDER})
file(MAKE_DIRECTORY ${RUN_FOLDER}/a-folder)
file(WRITE ${RUN_FOLDER}/dump.qs "dump\n")
set(failures "")

execute_process(COMMAND ${PROGRAM} --settings settings.ini a-folder WORKING_DIRECTORY ${RUN_FOLDER}
    OUTPUT_QUIET ERROR_VARIABLE errors RESULT_VARIABLE exitStatus)
if(NOT exitStatus EQUAL 2 OR NOT errors MATCHES "the script a-folder is a folder, not a file")
    string(APPEND failures "a script that is a folder: exit status ${exitStatus}, standard error \"${errors}\"\n")
endif()
execute_process(COMMAND ${PROGRAM} --settings settings.ini - WORKING_DIRECTORY ${RUN_FOLDER}
    INPUT_FILE /dev/zero OUTPUT_QUIET ERROR_VARIABLE errors RESULT_VARIABLE exitStatus)
if(NOT exitStatus EQUAL 1 OR NOT errors MATCHES "line 1: the line is longer than 65536 bytes")
    string(APPEND failures "an endless line: exit status ${exitStatus}, standard error \"${errors}\"\n")
endif()
execute_process(COMMAND ${PROGRAM} --settings settings.ini dump.qs WORKING_DIRECTORY ${RUN_FOLDER}
    OUTPUT_FILE /dev/full ERROR_VARIABLE errors RESULT_VARIABLE exitStatus)
if(NOT exitStatus EQUAL 1 OR NOT errors MATCHES "the transcript could not be written: No space left on device")
    string(APPEND failures "a transcript that cannot be written: exit status ${exitStatus}, standard error \"${errors}\"\n")
endif()
# The settings would replace the users file: refused before the folder's lock is taken.
file(REMOVE ${RUN_FOLDER}/Users.quillet.lock)
file(WRITE ${RUN_FOLDER}/Users.quillet "the users\n")
execute_process(COMMAND ${PROGRAM} --settings Users.quillet dump.qs WORKING_DIRECTORY ${RUN_FOLDER}
    OUTPUT_VARIABLE output ERROR_VARIABLE errors RESULT_VARIABLE exitStatus)
file(READ ${RUN_FOLDER}/Users.quillet users)
if(NOT exitStatus EQUAL 2 OR NOT output STREQUAL "" OR NOT users STREQUAL "the users\n"
   OR EXISTS ${RUN_FOLDER}/Users.quillet.lock
   OR NOT errors MATCHES "--settings Users.quillet is Users.quillet, the users file in this folder: the settings would overwrite it")
    string(APPEND failures "settings that are the users file: exit status ${exitStatus}, standard error \"${errors}\"\n")
endif()

if(failures)
    message(FATAL_ERROR "${failures}")
endif()
