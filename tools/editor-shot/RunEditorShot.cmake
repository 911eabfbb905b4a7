# Renders the editor under Xvfb, then checks that the PNGs hold a real picture.
if(NOT XVFB_RUN)
    message(FATAL_ERROR "xvfb-run not found: install Debian's xvfb and xauth")
endif()

file(REMOVE "${OUTPUT}/editor-100.png" "${OUTPUT}/editor-50.png" "${OUTPUT}/editor-pattern.png")
execute_process(COMMAND "${XVFB_RUN}" -a "${SHOT}" "${OUTPUT}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "editor screenshot failed (${result})")
endif()

foreach(png editor-100.png editor-50.png editor-pattern.png)
    execute_process(COMMAND "${SHOT}" --check "${OUTPUT}/${png}" RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${OUTPUT}/${png} is blank or unreadable")
    endif()
endforeach()
message(STATUS "editor screenshots written to ${OUTPUT}")
