#pragma once
// Draws a canvas: its objects in tree order (sibling order is drawing order), each object's
// graphics before its children, skipping inactive objects; canvas groups multiply the alpha of
// what is below them and rect masks clip their children to their rectangle. Below a rect mask, an
// object whose rectangle lies wholly outside the clip is skipped with its subtree.
namespace engine::ui {

class Canvas;
struct DrawContext;

void RenderCanvas(Canvas& canvas, DrawContext& ctx);

}  // namespace engine::ui
