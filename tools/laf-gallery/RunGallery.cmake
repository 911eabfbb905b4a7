# Renders the gallery under Xvfb, then checks that the PNG holds a real picture.
if(NOT XVFB_RUN)
    message(FATAL_ERROR "xvfb-run not found: install Debian's xvfb and xauth")
endif()

file(REMOVE "${OUTPUT}")
execute_process(COMMAND "${XVFB_RUN}" -a "${GALLERY}" "${OUTPUT}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "gallery run failed (${result})")
endif()

execute_process(COMMAND "${GALLERY}" --check "${OUTPUT}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${OUTPUT} is blank or unreadable")
endif()
message(STATUS "gallery written to ${OUTPUT}")
