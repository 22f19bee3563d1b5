# The Bible browser, the strand verification, the help window and the about box, with the book texts, the guide
# and the still logo they carry as Qt resources. Included from this folder's CMakeLists.txt.
set(ZELVOR_AUXWINDOWS_RESOURCES "${CMAKE_CURRENT_LIST_DIR}/../../resources")

add_library(zelvor_auxwindows STATIC
    ${CMAKE_CURRENT_LIST_DIR}/AboutPictures.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AuxResources.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BibleBooks.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BibliaControls.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HebraControls.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HebraTextControls.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TFormAcercaDe.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TFormAyuda.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TFormBiblia.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TFormHebra.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TFormTextos.cpp
    ${ZELVOR_AUXWINDOWS_RESOURCES}/libros.qrc
    ${ZELVOR_AUXWINDOWS_RESOURCES}/ayuda.qrc
    ${ZELVOR_AUXWINDOWS_RESOURCES}/acercade.qrc
)
set_target_properties(zelvor_auxwindows PROPERTIES AUTORCC ON)
target_include_directories(zelvor_auxwindows PUBLIC ${PROJECT_SOURCE_DIR}/src)
# zelvor_windows for the window placement it shares with the start and close dialogs.
target_link_libraries(zelvor_auxwindows PUBLIC zelvor_windows zelvor_engine zelvor_controls zelvor_gifwidget
                                               Qt6::Widgets)
