# Runs the icon generator into OUTPUT_DIR and compares with the committed files.
execute_process(COMMAND "${GENERATOR}" "${OUTPUT_DIR}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "icon generator failed (${result})")
endif()

foreach(name OvKeva_IconData.h OvKeva_IconData.cpp)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files
        "${OUTPUT_DIR}/${name}" "${COMMITTED_DIR}/${name}" RESULT_VARIABLE differs)
    if(differs)
        message(FATAL_ERROR "${COMMITTED_DIR}/${name} is out of date with the icon shapes: "
                            "run ovkeva_icongen src/resources and commit the result")
    endif()
endforeach()
message(STATUS "icon data up to date")
