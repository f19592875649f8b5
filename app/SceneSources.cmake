# The part of the main window that needs no toolkit: the catalogue, the view
# state with what the controls do to it, the turning by drag, and the drawing
# of one picture and of a net folding into its figure. Every front end
# compiles these very files.
set(VORLANE_SCENE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/Catalogue.h
    ${CMAKE_CURRENT_LIST_DIR}/ComputeRadii.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ControlChoices.h
    ${CMAKE_CURRENT_LIST_DIR}/ControlRules.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DragTurn.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DragTurn.h
    ${CMAKE_CURRENT_LIST_DIR}/DrawFold.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DrawScene.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DrawSolid.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FacePolygon.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FaceStrokes.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FaceStrokes.h
    ${CMAKE_CURRENT_LIST_DIR}/FigureFacts.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FigureFacts.h
    ${CMAKE_CURRENT_LIST_DIR}/FoldMotion.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FoldScene.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FoldScene.h
    ${CMAKE_CURRENT_LIST_DIR}/FoldMotion.h
    ${CMAKE_CURRENT_LIST_DIR}/FacePolygon.h
    ${CMAKE_CURRENT_LIST_DIR}/FaceDepth.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FaceDepth.h
    ${CMAKE_CURRENT_LIST_DIR}/HatchInsideFace.cpp
    ${CMAKE_CURRENT_LIST_DIR}/HatchInsideFace.h
    ${CMAKE_CURRENT_LIST_DIR}/ModeByte.h
    ${CMAKE_CURRENT_LIST_DIR}/PictureZoom.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PictureZoom.h
    ${CMAKE_CURRENT_LIST_DIR}/Scene.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Scene.h
    ${CMAKE_CURRENT_LIST_DIR}/SceneColors.h
    ${CMAKE_CURRENT_LIST_DIR}/ScenePens.h
    ${CMAKE_CURRENT_LIST_DIR}/StoredChoices.h
    ${CMAKE_CURRENT_LIST_DIR}/SurfaceLimits.h)
