# The installed tree finds its files relative to the program, so it runs from anywhere.
install(TARGETS qianfan DESTINATION bin)
install(DIRECTORY ${QIANFAN_SHARE}/content qml DESTINATION share/qianfan)
install(FILES src/shell/qianfan.desktop DESTINATION share/applications)
install(FILES content/art/core/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME qianfan.svg)
