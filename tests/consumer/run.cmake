# Installs the Wg build in WG_BUILD_DIR into a staging prefix, then configures
# and builds the consumer project against it and runs it: proof that
# find_package(Wg) works from an installed tree.
set(stage ${WG_BUILD_DIR}/consumer-stage)
set(consumer_build ${WG_BUILD_DIR}/consumer-build)
file(REMOVE_RECURSE ${stage} ${consumer_build})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${WG_BUILD_DIR} --prefix ${stage}
    RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "installing Wg failed (${rc})")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -S ${CONSUMER_SOURCE_DIR} -B ${consumer_build}
    -DCMAKE_PREFIX_PATH=${stage} -DCMAKE_BUILD_TYPE=Release RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "configuring the consumer against the installed package failed (${rc})")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${consumer_build} --parallel 4 RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "building the consumer failed (${rc})")
endif()
execute_process(COMMAND ${consumer_build}/order_ticket RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "the consumer application failed (${rc})")
endif()
