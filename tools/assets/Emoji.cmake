# Fetches the emoji set once for all presets, checks it, and sets `emoji_file` to its icons.json.
# After a change of version, raise the revisions in the recipes of emoji and pictures, which are cached by name.

set(emoji_package @iconify-json/fluent-emoji@1.2.7)
set(emoji_sha256 8044210dbf11e016d4de85f15d01a243423bd832457e7e2491df1b751c0e272b)

# ZENTRIK_ASSET_CACHE lets several checkouts share the download, as they share the built pictures.
set(downloads ${PROJECT_SOURCE_DIR}/build)
if(NOT "$ENV{ZENTRIK_ASSET_CACHE}" STREQUAL "")
    set(downloads $ENV{ZENTRIK_ASSET_CACHE})
endif()
set(emoji_folder ${downloads}/emoji)
set(emoji_file ${emoji_folder}/${emoji_sha256}.json)

function(fetch_emoji)
    file(LOCK ${emoji_folder} DIRECTORY GUARD FUNCTION)
    if(EXISTS ${emoji_file})
        return()
    endif()
    message(STATUS "Fetching ${emoji_package}")
    execute_process(COMMAND npm pack --loglevel=error ${emoji_package} WORKING_DIRECTORY ${emoji_folder}
                    OUTPUT_VARIABLE archive OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "npm could not fetch ${emoji_package}: ${status}")
    endif()
    file(SHA256 ${emoji_folder}/${archive} found)
    if(NOT found STREQUAL emoji_sha256)
        message(FATAL_ERROR "${archive} has the digest ${found} instead of ${emoji_sha256}")
    endif()
    file(ARCHIVE_EXTRACT INPUT ${emoji_folder}/${archive} DESTINATION ${emoji_folder} PATTERNS package/icons.json)
    file(RENAME ${emoji_folder}/package/icons.json ${emoji_file})
    file(REMOVE_RECURSE ${emoji_folder}/package ${emoji_folder}/${archive})
endfunction()

fetch_emoji()
