# The programs find their resources beside their own folder, so they are installed as one tree and linked from bin/.

set(home lib/zentrik)

install(TARGETS zentrik zentrik-server DESTINATION ${home}/bin)
install(DIRECTORY ${PROJECT_BINARY_DIR}/res DESTINATION ${home})
install(FILES src/app/flist.json DESTINATION ${home}/src)

file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/links)
foreach(program zentrik zentrik-server)
    file(CREATE_LINK ../${home}/bin/${program} ${PROJECT_BINARY_DIR}/links/${program} SYMBOLIC)
    install(FILES ${PROJECT_BINARY_DIR}/links/${program} DESTINATION bin)
endforeach()

install(FILES packaging/zentrik.desktop DESTINATION share/applications)
install(FILES ${PROJECT_BINARY_DIR}/res/images/app/APP_ICON.png DESTINATION share/pixmaps RENAME zentrik.png)
