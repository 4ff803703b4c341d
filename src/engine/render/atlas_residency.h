// Keeps on the GPU only the atlas pages the current scene draws. The software GL driver holds every texture in
// ordinary memory, and the lobby's pages are no use in a battle, nor the battle's in the lobby. Once a scene has
// drawn its first frames, every page it has drawn neither on this visit nor on its last leaves the GPU; a page drawn
// again decodes at once, and the pages a scene drew on its last visit are prefetched as its load starts, so that its
// first frame only uploads them.
#pragma once

#include <initializer_list>
#include <string_view>

namespace engine::render {

class DrawList;

/// Frames of a scene, two seconds, before the pages it has not drawn are released: long enough for what a screen
/// shows as it opens (its pop-ups, its first monsters) to have been drawn.
inline constexpr int kAtlasSettleFrames = 120;

/// With prefetching off, as for the offscreen game of the tests and the driver, a page is decoded when first drawn.
void SetAtlasPrefetch(bool on);
/// A scene of this name is about to be built: the pages drawn from here on are its own. With prefetching on, the pages
/// it drew on its last visit start decoding; for a scene never seen, every page off the GPU does.
void BeginSceneAtlases(std::string_view scene);
/// A frame of the current scene begins, drawn or not; from the scene's settling frame on, the pages it has drawn
/// neither on this visit nor on its last are released (one still decoding at a later frame, so that the frame never
/// waits for it).
void CountAtlasFrame();
/// For a shown window, before it begins a frame of these lists: true when every atlas they draw is on the GPU. One
/// still decoding, or off the GPU and so set decoding, makes it false, and of those decoded at most `uploads` are
/// uploaded: so no frame waits for the worker threads or spends long uploading, and a frame left undrawn keeps the
/// last picture on the screen, a scene switch the last scene's.
bool AtlasesReady(std::initializer_list<const DrawList*> lists, int uploads = 1);
/// Forgets every scene, and releases nothing until the next begins; for tests.
void ResetAtlasResidency();

}  // namespace engine::render
