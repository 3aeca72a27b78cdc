# Makes the Debian package from a build and checks what it holds and, given lintian,
# that lintian finds no error and no warning in it:
#   cmake -D BUILD_FOLDER=build -D WORK_FOLDER=folder [-D LINTIAN=lintian] -P CheckDebianPackage.cmake
cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE ${WORK_FOLDER})
file(MAKE_DIRECTORY ${WORK_FOLDER})
execute_process(
    COMMAND ${CMAKE_CPACK_COMMAND} -G DEB -B ${WORK_FOLDER} --config ${BUILD_FOLDER}/CPackConfig.cmake
    RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(failed)
    message(FATAL_ERROR "cpack failed:\n${output}")
endif()
file(GLOB packages ${WORK_FOLDER}/quillet_*.deb)
list(LENGTH packages count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "cpack made ${count} packages named quillet_*.deb in ${WORK_FOLDER}:\n${output}")
endif()

execute_process(COMMAND dpkg-deb --field ${packages} Depends OUTPUT_VARIABLE depends RESULT_VARIABLE failed)
if(failed OR NOT depends MATCHES "libqt6widgets6" OR NOT depends MATCHES "libc6")
    message(FATAL_ERROR "the package does not depend on the libraries it links: Depends: ${depends}")
endif()

execute_process(COMMAND dpkg-deb --contents ${packages} OUTPUT_VARIABLE contents RESULT_VARIABLE failed)
foreach(expected
        ./usr/bin/quillet
        ./usr/bin/quillet-script
        ./usr/bin/quillet-eval
        ./usr/share/man/man1/quillet.1.gz
        ./usr/share/man/man1/quillet-script.1.gz
        ./usr/share/man/man1/quillet-eval.1.gz
        ./usr/share/doc/quillet/copyright
        ./usr/share/doc/quillet/changelog.gz
        ./usr/share/doc/quillet/script-format.md
        ./usr/share/quillet/Quillet.hlp
        ./usr/share/applications/quillet.desktop
        ./usr/share/icons/hicolor/scalable/apps/quillet.svg
        ./usr/share/metainfo/org.quillet.quillet.metainfo.xml)
    string(FIND "${contents}" "${expected}\n" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "the package has no ${expected}:\n${contents}")
    endif()
endforeach()

if(LINTIAN)
    # As root, lintian asks to be told that it may unpack the package.
    execute_process(COMMAND ${LINTIAN} --allow-root --fail-on error,warning --display-info ${packages}
        RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
    if(failed)
        message(FATAL_ERROR "lintian finds errors or warnings in ${packages}:\n${output}")
    endif()
    message("lintian: ${output}")
endif()
