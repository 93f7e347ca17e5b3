# Debian package of the application (`make package`): CPack's DEB generator over the install rules.
# Included from the top-level CMakeLists.txt (CPack writes its configuration next to the build's root).
include(GNUInstallDirs)

set(ZELVO_PACKAGE_MAINTAINER "Zelvo maintainers <maintainers@zelvo.example>"
    CACHE STRING "Maintainer field of the Debian package")
# Same version text as the About page and `zelvo --version`.
set(ZELVO_PACKAGE_VERSION "${PROJECT_VERSION}+${ZELVO_BUILD_NUMBER}")

# Packages the program loads at run time that no linker sees, so dpkg-shlibdeps cannot find them.
set(ZELVO_RUNTIME_DEPENDS
    # QML modules of the imports in src/**/*.qml; QtQuick.Dialogs' own file dialog is built from
    # Quick Controls 1.
    qml-module-qtquick2
    qml-module-qtquick-controls2
    qml-module-qtquick-templates2
    qml-module-qtquick-layouts
    qml-module-qtquick-window2
    qml-module-qtquick-dialogs
    qml-module-qtquick-controls
    qml-module-qtgraphicaleffects
    qml-module-qt-labs-qmlmodels
    # image format plugin for the SVG icons and the window icon
    libqt5svg5
    # text-to-speech engines (QtTextToSpeech plugins): flite works without a daemon
    "qtspeech5-flite-plugin | qtspeech5-speechd-plugin"
    # audio capture backends of QtMultimedia, and the model of the offline recognizer
    libqt5multimedia5-plugins
    pocketsphinx-en-us
    # Qt5Keychain opens libsecret with dlopen
    libsecret-1-0
)
# A Secret Service keeps keys across runs; without one they live in memory for the session.
set(ZELVO_RUNTIME_RECOMMENDS gnome-keyring xdg-utils fonts-noto-core fonts-noto-color-emoji)
set(ZELVO_RUNTIME_SUGGESTS fonts-noto-cjk speech-dispatcher)
list(JOIN ZELVO_RUNTIME_DEPENDS ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
list(JOIN ZELVO_RUNTIME_RECOMMENDS ", " CPACK_DEBIAN_PACKAGE_RECOMMENDS)
list(JOIN ZELVO_RUNTIME_SUGGESTS ", " CPACK_DEBIAN_PACKAGE_SUGGESTS)

# Files of the package that only Debian needs: copyright, changelog in Debian's format, manual page.
set(deb_dir ${CMAKE_CURRENT_BINARY_DIR}/packaging)
string(TIMESTAMP ZELVO_PACKAGE_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${deb_dir}/changelog @ONLY)
find_program(GZIP_PROGRAM gzip)
if(NOT GZIP_PROGRAM)
    message(FATAL_ERROR "gzip is needed for the Debian package's changelog and manual page")
endif()
# gzip -9n: best compression and no file name or time stamp, as Debian wants it.
add_custom_command(OUTPUT ${deb_dir}/changelog.gz
    COMMAND ${GZIP_PROGRAM} -9nc ${deb_dir}/changelog > ${deb_dir}/changelog.gz
    DEPENDS ${deb_dir}/changelog VERBATIM)
add_custom_command(OUTPUT ${deb_dir}/zelvo.1.gz
    COMMAND ${GZIP_PROGRAM} -9nc ${PROJECT_SOURCE_DIR}/assets/zelvo.1 > ${deb_dir}/zelvo.1.gz
    DEPENDS ${PROJECT_SOURCE_DIR}/assets/zelvo.1 VERBATIM)
add_custom_target(zelvo_package_docs ALL DEPENDS ${deb_dir}/changelog.gz ${deb_dir}/zelvo.1.gz)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright ${deb_dir}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${deb_dir}/zelvo.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zelvo)
set(CPACK_PACKAGE_VENDOR Zelvo)
set(CPACK_PACKAGE_VERSION ${ZELVO_PACKAGE_VERSION})
set(CPACK_PACKAGE_CONTACT ${ZELVO_PACKAGE_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_VERSION ${ZELVO_PACKAGE_VERSION})
set(CPACK_DEBIAN_PACKAGE_SECTION net)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# The first line is the synopsis; the rest, indented by CPack, the extended description.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "desktop chat client for large language models
Zelvo talks to OpenAI-compatible chat-completions services and to the TIRMO
enterprise platform. Each assistant is a named system prompt with its own
conversation. Replies stream in as Markdown with highlighted code, can be read
aloud, and messages can be dictated, copied, shared, translated or rephrased.
API keys are kept in the desktop keyring (Secret Service).")
include(CPack)
