# The sample session that ./run.sh plays without a display: a summary first, the
# transcript after it, and no temporary folder left behind:
#   cmake -D SESSION=tools/sample-session.sh -D PROGRAM=quillet-script -D TEMPORARY=folder -P CheckSampleSession.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${TEMPORARY})
file(MAKE_DIRECTORY ${TEMPORARY})
execute_process(COMMAND env -u DISPLAY -u WAYLAND_DISPLAY TMPDIR=${TEMPORARY} ${SESSION} ${PROGRAM}
    WORKING_DIRECTORY ${TEMPORARY} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(CONCAT summary "^No display, so no windows: Quillet's scripted driver plays the sample session\n"
    "examples/first-run.qs instead, in a temporary folder removed afterwards.\n"
    "  A first run of Quillet: the administrator registers .*\n"
    "  Registered: Ann Lee. Shown: 7 screens, 5 message boxes. The program ended; the driver's exit status 0.\n"
    "For the windows, run ./run.sh on a desktop .*\n\n"
    "The transcript: .*\nshow Form5 \"Quillet\"\n.*\nrow1=\"Ann\" \"Lee\" \"pass99\" .*\nend\n$")
file(GLOB left ${TEMPORARY}/*)
if(NOT status EQUAL 0 OR NOT out MATCHES "${summary}" OR NOT err STREQUAL "" OR left)
    message(FATAL_ERROR "exit status ${status}; left behind: ${left}\nstandard output:\n${out}\nstandard error:\n${err}")
endif()
file(REMOVE_RECURSE ${TEMPORARY})
