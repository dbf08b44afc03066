// Finds the windows of other programs inside a window of the game's and moves them, on Qt's own X11 connection.
#include "platform/EmbeddedWindows.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>

namespace qb {
namespace {

xcb_connection_t* X11Connection() {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

// The children of `window` that this connection did not make (each connection makes its
// windows in an id range of its own), and the root window.
std::vector<uint32_t> OtherProgramsChildren(xcb_connection_t* connection, xcb_window_t window,
                                            xcb_window_t* root = nullptr) {
  std::vector<uint32_t> found;
  xcb_query_tree_reply_t* tree =
      xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
  if (!tree) return found;
  const xcb_setup_t* setup = xcb_get_setup(connection);
  const xcb_window_t* children = xcb_query_tree_children(tree);
  for (int i = 0; i < xcb_query_tree_children_length(tree); ++i)
    if ((children[i] & ~setup->resource_id_mask) != setup->resource_id_base) found.push_back(children[i]);
  if (root) *root = tree->root;
  free(tree);
  return found;
}

}  // namespace

uint32_t EmbeddingWindowId(QWidget& page) {
  if (!X11Connection()) return 0;
  return static_cast<uint32_t>(page.winId());
}

std::vector<uint32_t> EmbeddedWindowIds(QWidget& window) {
  xcb_connection_t* connection = X11Connection();
  if (!connection || !window.internalWinId()) return {};
  return OtherProgramsChildren(connection, static_cast<xcb_window_t>(window.internalWinId()));
}

void HandOverEmbeddedWindows(QWidget& from, QWidget* to) {
  xcb_connection_t* connection = X11Connection();
  if (!connection || !from.internalWinId()) return;
  xcb_window_t root = XCB_NONE;
  const std::vector<uint32_t> embedded =
      OtherProgramsChildren(connection, static_cast<xcb_window_t>(from.internalWinId()), &root);
  if (embedded.empty()) return;
  const xcb_window_t target = to ? static_cast<xcb_window_t>(to->winId()) : root;
  for (const xcb_window_t child : embedded) {
    xcb_translate_coordinates_reply_t* at = xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, child, target, 0, 0), nullptr);
    if (!at) continue;  // gone meanwhile
    xcb_reparent_window(connection, child, target, at->dst_x, at->dst_y);
    free(at);
  }
  xcb_flush(connection);
}

}  // namespace qb
