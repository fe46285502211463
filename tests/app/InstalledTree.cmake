# Installs the build into a fresh prefix inside the build folder and draws one frame from the installed
# executable, which must find its assets beside itself. Run with -DBUILD=<build folder>.
set(prefix ${BUILD}/test-temp/installed-tree)
file(REMOVE_RECURSE ${prefix})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix} OUTPUT_QUIET RESULT_VARIABLE installed)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "cmake --install failed")
endif()
# Run from elsewhere, with no asset folder named, so only the lookup beside the executable can succeed.
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=ZV_ASSET_DIR ZV_DATA_DIR=${prefix}/data
                        ${prefix}/bin/zimbrel-vrel --screenshot ${prefix}/shot.png --frames 2
                WORKING_DIRECTORY ${prefix} RESULT_VARIABLE ran ERROR_VARIABLE log)
if(NOT ran EQUAL 0 OR NOT EXISTS ${prefix}/shot.png)
  message(FATAL_ERROR "the installed game did not draw its screenshot (${ran}):\n${log}")
endif()
file(REMOVE_RECURSE ${prefix})
