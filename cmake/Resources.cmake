# Embedded resources of the editor: the fonts and their licence texts, compiled
# into the static library `ovkeva_binary_data` (namespace BinaryData).
#
# The fonts are not kept in the repository. They come from the npm packages
# pinned in package.json / package-lock.json, which scripts/fetch-fonts.sh
# installs into node_modules/. Each face is copied to the file name that the
# resource list below gives it, so BinaryData's names and their order do not
# depend on how a package lays out its files.

set(OVKEVA_FONT_PACKAGES "${CMAKE_CURRENT_SOURCE_DIR}/node_modules/@expo-google-fonts")
set(OVKEVA_RESOURCE_STAGE "${CMAKE_CURRENT_BINARY_DIR}/resources")

# -- every pinned package must be installed, at the pinned version -------------
file(READ "${CMAKE_CURRENT_SOURCE_DIR}/package.json" _ovkeva_package_json)
string(JSON _ovkeva_dep_count LENGTH "${_ovkeva_package_json}" dependencies)
math(EXPR _ovkeva_dep_last "${_ovkeva_dep_count} - 1")

set(_ovkeva_font_problems "")
foreach(_i RANGE ${_ovkeva_dep_last})
    string(JSON _name MEMBER "${_ovkeva_package_json}" dependencies ${_i})
    string(JSON _pinned GET "${_ovkeva_package_json}" dependencies "${_name}")
    set(_installed_json "${CMAKE_CURRENT_SOURCE_DIR}/node_modules/${_name}/package.json")
    if(NOT EXISTS "${_installed_json}")
        string(APPEND _ovkeva_font_problems "\n  ${_name} ${_pinned}: not installed")
        continue()
    endif()
    file(READ "${_installed_json}" _installed)
    string(JSON _version GET "${_installed}" version)
    if(NOT _version STREQUAL _pinned)
        string(APPEND _ovkeva_font_problems "\n  ${_name}: ${_version} installed, ${_pinned} pinned")
    endif()
endforeach()

if(_ovkeva_font_problems)
    message(FATAL_ERROR
        "The editor's embedded fonts are missing or not at their pinned versions:"
        "${_ovkeva_font_problems}\n"
        "Install them first from the repository root with\n"
        "  scripts/fetch-fonts.sh\n"
        "(runs `npm ci` against package-lock.json), then configure again.")
endif()

# -- the resource list, in BinaryData order --------------------------------------
# Each entry: <source relative to the font packages or the repository> <staged name>.
# Package-less licence texts are written in src/resources/fonts/<family>/.
set(OVKEVA_FONT_RESOURCES
    "pkg:asap/700Bold/Asap_700Bold.ttf"                       "asap/Asap-Bold.ttf"
    "pkg:asap/700Bold_Italic/Asap_700Bold_Italic.ttf"         "asap/Asap-BoldItalic.ttf"
    "pkg:asap/400Regular_Italic/Asap_400Regular_Italic.ttf"   "asap/Asap-Italic.ttf"
    "pkg:asap/500Medium/Asap_500Medium.ttf"                   "asap/Asap-Medium.ttf"
    "pkg:asap/500Medium_Italic/Asap_500Medium_Italic.ttf"     "asap/Asap-MediumItalic.ttf"
    "pkg:asap/400Regular/Asap_400Regular.ttf"                 "asap/Asap-Regular.ttf"
    "pkg:asap/600SemiBold/Asap_600SemiBold.ttf"               "asap/Asap-SemiBold.ttf"
    "pkg:asap/600SemiBold_Italic/Asap_600SemiBold_Italic.ttf" "asap/Asap-SemiBoldItalic.ttf"
    "pkg:asap/LICENSE_FONT"                                   "asap/OFL.txt"
    "pkg:chelsea-market/400Regular/ChelseaMarket_400Regular.ttf" "chelsea-market/ChelseaMarket-Regular.ttf"
    "pkg:chelsea-market/LICENSE_FONT"                         "chelsea-market/OFL.txt"
    "pkg:exo-2/900Black/Exo2_900Black.ttf"                    "exo-2/Exo2-Black.ttf"
    "pkg:exo-2/700Bold/Exo2_700Bold.ttf"                      "exo-2/Exo2-Bold.ttf"
    "pkg:exo-2/800ExtraBold/Exo2_800ExtraBold.ttf"            "exo-2/Exo2-ExtraBold.ttf"
    "pkg:exo-2/200ExtraLight/Exo2_200ExtraLight.ttf"          "exo-2/Exo2-ExtraLight.ttf"
    "pkg:exo-2/300Light/Exo2_300Light.ttf"                    "exo-2/Exo2-Light.ttf"
    "pkg:exo-2/500Medium/Exo2_500Medium.ttf"                  "exo-2/Exo2-Medium.ttf"
    "pkg:exo-2/400Regular/Exo2_400Regular.ttf"                "exo-2/Exo2-Regular.ttf"
    "pkg:exo-2/600SemiBold/Exo2_600SemiBold.ttf"              "exo-2/Exo2-SemiBold.ttf"
    "pkg:exo-2/100Thin/Exo2_100Thin.ttf"                      "exo-2/Exo2-Thin.ttf"
    "pkg:exo-2/LICENSE_FONT"                                  "exo-2/OFL.txt"
    "pkg:mogra/Mogra_400Regular.ttf"                          "mogra/Mogra-Regular.ttf"
    "src:src/resources/fonts/mogra/OFL.txt"                   "mogra/OFL.txt")

set(OVKEVA_BINARY_DATA_FILES "")
list(LENGTH OVKEVA_FONT_RESOURCES _ovkeva_res_len)
math(EXPR _ovkeva_res_last "${_ovkeva_res_len} - 1")

foreach(_i RANGE 0 ${_ovkeva_res_last} 2)
    math(EXPR _j "${_i} + 1")
    list(GET OVKEVA_FONT_RESOURCES ${_i} _from)
    list(GET OVKEVA_FONT_RESOURCES ${_j} _to)

    if(_from MATCHES "^pkg:(.*)$")
        set(_source "${OVKEVA_FONT_PACKAGES}/${CMAKE_MATCH_1}")
    else()
        string(REGEX REPLACE "^src:" "" _rel "${_from}")
        set(_source "${CMAKE_CURRENT_SOURCE_DIR}/${_rel}")
    endif()

    if(NOT EXISTS "${_source}")
        message(FATAL_ERROR
            "Embedded resource source missing: ${_source}\n"
            "Reinstall the pinned fonts with scripts/fetch-fonts.sh --force.")
    endif()

    configure_file("${_source}" "${OVKEVA_RESOURCE_STAGE}/${_to}" COPYONLY)
    list(APPEND OVKEVA_BINARY_DATA_FILES "${OVKEVA_RESOURCE_STAGE}/${_to}")
endforeach()

juce_add_binary_data(ovkeva_binary_data
    HEADER_NAME BinaryData.h
    NAMESPACE BinaryData
    SOURCES ${OVKEVA_BINARY_DATA_FILES})

# The staged files are configure-time copies: regenerate BinaryData whenever one
# of them changes (a new pinned version, an edited licence text).
add_custom_command(
    OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/juce_binarydata_ovkeva_binary_data/JuceLibraryCode/BinaryData1.cpp"
    APPEND
    DEPENDS ${OVKEVA_BINARY_DATA_FILES})
