# Runs one scenario of quillet-script:
#   cmake -D PROGRAM=quillet-script -D CASE=cases/NAME -D RUN_FOLDER=folder -P RunScriptCase.cmake
#
# The program runs CASE.qs in RUN_FOLDER/work, a fresh folder, with
# `--settings settings.ini`. Beside the script:
#   NAME.out          required: the transcript, compared byte for byte with standard output
#   NAME.exit         the expected exit status (default 0)
#   NAME.err          a text that standard error must contain (such as "line 3:")
#   NAME.ini          seeds the settings file
#   NAME.users        seeds the users file Users.quillet
#   NAME.lock         seeds the folder's lock file Users.quillet.lock, which flock(1) then
#                     holds while the first run goes, as another copy would
#   NAME.folders      names, one a line, of folders made in the work folder first
#                     (such as Users.quillet or settings.ini, to stand in a file's place)
#   NAME.setup.sh     run with sh in the work folder after the seeds, before the first
#                     run (to make links, pipes, devices, large or read-only files)
#   NAME.next.qs      a second run in the same folder, after the first, with its own
#                     NAME.next.out, NAME.next.exit and NAME.next.err
#   NAME.after.ini    the settings file after the last run, byte for byte
#   NAME.after.users  the users file after the last run, byte for byte
#   NAME.after.sh     run with sh in the work folder after the last run: it fails the
#                     case with its output when it exits with a status other than 0
# An empty NAME.after.* file stands for a file that is empty or was never written.
#
# With UPDATE=1 in the environment (`UPDATE=1 ctest -L script`), every expected file
# that differs is rewritten from this run instead: review the change with git diff.
cmake_minimum_required(VERSION 3.25)

foreach(required PROGRAM CASE RUN_FOLDER)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "RunScriptCase.cmake needs -D ${required}=...")
    endif()
endforeach()

set(workFolder ${RUN_FOLDER}/work)
set(settingsFile ${workFolder}/settings.ini)
set(usersFile ${workFolder}/Users.quillet)
file(REMOVE_RECURSE ${RUN_FOLDER})
file(MAKE_DIRECTORY ${workFolder})
if(EXISTS ${CASE}.ini)
    file(COPY_FILE ${CASE}.ini ${settingsFile})
endif()
if(EXISTS ${CASE}.users)
    file(COPY_FILE ${CASE}.users ${usersFile})
endif()
if(EXISTS ${CASE}.lock)
    file(COPY_FILE ${CASE}.lock ${workFolder}/Users.quillet.lock)
endif()
if(EXISTS ${CASE}.folders)
    file(STRINGS ${CASE}.folders folders)
    foreach(folder IN LISTS folders)
        file(MAKE_DIRECTORY ${workFolder}/${folder})
    endforeach()
endif()
if(EXISTS ${CASE}.setup.sh)
    execute_process(COMMAND sh ${CASE}.setup.sh WORKING_DIRECTORY ${workFolder}
        RESULT_VARIABLE setupStatus OUTPUT_VARIABLE setupOutput ERROR_VARIABLE setupOutput)
    if(setupStatus)
        message(FATAL_ERROR "${CASE}.setup.sh failed (${setupStatus}):\n${setupOutput}")
    endif()
endif()

# Compares a file the run left with the expected one; a missing file counts as empty.
# With UPDATE=1 the expected file is made to hold what this run left instead.
function(compareFile expected actual what)
    if("$ENV{UPDATE}" STREQUAL "1")
        if(EXISTS ${actual})
            execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${expected} ${actual} RESULT_VARIABLE different)
            if(different)
                file(COPY_FILE ${actual} ${expected})
                message(STATUS "rewrote ${expected}")
            endif()
        elseif(NOT EXISTS ${expected})
            file(TOUCH ${expected})
        endif()
    elseif(NOT EXISTS ${expected})
        string(APPEND failures "${what}: ${expected} is missing; this run wrote ${actual}\n")
    elseif(NOT EXISTS ${actual})
        file(SIZE ${expected} expectedSize)
        if(NOT expectedSize EQUAL 0)
            string(APPEND failures "${what}: ${actual} was not written\n")
        endif()
    else()
        execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${expected} ${actual} RESULT_VARIABLE different)
        if(different)
            find_program(DIFF diff)
            set(difference "")
            if(DIFF)
                execute_process(COMMAND ${DIFF} -u ${expected} ${actual} OUTPUT_VARIABLE difference)
            endif()
            string(APPEND failures "${what} differs from ${expected} (- expected, + this run):\n${difference}\n")
        endif()
    endif()
    set(failures "${failures}" PARENT_SCOPE)
endfunction()

# Runs one script in the work folder and checks its transcript, exit status and errors.
function(runScript script holder)
    cmake_path(GET script FILENAME scriptName)
    set(transcript ${RUN_FOLDER}/${scriptName}.out)
    execute_process(
        COMMAND ${holder} ${PROGRAM} --settings settings.ini ${script}.qs
        WORKING_DIRECTORY ${workFolder}
        INPUT_FILE /dev/null
        OUTPUT_FILE ${transcript}
        ERROR_VARIABLE errors
        RESULT_VARIABLE exitStatus)

    set(expectedExit 0)
    if(EXISTS ${script}.exit)
        file(READ ${script}.exit expectedExit)
        string(STRIP "${expectedExit}" expectedExit)
    endif()
    if(NOT "${exitStatus}" STREQUAL "${expectedExit}")
        string(APPEND failures "${scriptName}.qs: exit status ${exitStatus}, expected ${expectedExit}\n")
    endif()

    if(EXISTS ${script}.err)
        file(READ ${script}.err expectedError)
        string(STRIP "${expectedError}" expectedError)
        string(FIND "${errors}" "${expectedError}" found)
        if(found EQUAL -1)
            string(APPEND failures "${scriptName}.qs: standard error does not contain \"${expectedError}\"\n")
        endif()
    endif()
    compareFile(${script}.out ${transcript} "the transcript of ${scriptName}.qs")
    if(errors AND failures)
        string(APPEND failures "${scriptName}.qs wrote to standard error:\n${errors}")
    endif()
    set(failures "${failures}" PARENT_SCOPE)
endfunction()

set(failures "")
set(holder "")
if(EXISTS ${CASE}.lock)
    find_program(FLOCK flock REQUIRED)
    set(holder ${FLOCK} --nonblock --close ${workFolder}/Users.quillet.lock)
endif()
runScript(${CASE} "${holder}")
if(EXISTS ${CASE}.next.qs)
    runScript(${CASE}.next "")
endif()
if(EXISTS ${CASE}.after.ini)
    compareFile(${CASE}.after.ini ${settingsFile} "the settings file")
endif()
if(EXISTS ${CASE}.after.users)
    compareFile(${CASE}.after.users ${usersFile} "the users file")
endif()
if(EXISTS ${CASE}.after.sh)
    execute_process(COMMAND sh ${CASE}.after.sh WORKING_DIRECTORY ${workFolder}
        RESULT_VARIABLE checkStatus OUTPUT_VARIABLE checkOutput ERROR_VARIABLE checkOutput)
    if(checkStatus)
        string(APPEND failures "${CASE}.after.sh (${checkStatus}):\n${checkOutput}")
    endif()
endif()

if(failures)
    message(FATAL_ERROR "${failures}")
endif()
