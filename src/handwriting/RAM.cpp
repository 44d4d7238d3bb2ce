/*
 * Draws StrokeRecorder's area outlines as child sprites of this sprite. The recorder picks a pool
 * slot for each area and calls drawOutline, removeOutline or removeAllOutlines; each slot's sprite
 * is made on first use and then redrawn in place. Debug lines go to the platform logger.
 */
#include "handwriting/RAM.h"

#include "platform/Logger.h"
#include "shell/AppSettings.h"
#include "shell/Main.h"

RAM::RAM(Main* app, IStrokeRecorderHost* board) : StrokeRecorder(board, Main::GAME_WIDTH), mApp(app)
{
    setMouseEnabled(false);
    setMouseChildren(false);
}

RAM::~RAM() = default;

void RAM::removeOutline(int slot)
{
    // A slot outside the pool is ignored, and so is a slot whose sprite was never made or is no
    // longer a child.
    if (slot < 0 || slot >= static_cast<int>(POOL_SIZE))
        return;
    const auto& sprite = mSpritesPool[slot];
    if (sprite && sprite->parent() == this)
        removeChild(sprite);
}

void RAM::drawOutline(int slot, double left, double top, double right, double bottom)
{
    auto& sprite = mSpritesPool[slot];
    if (!sprite) {
        sprite = std::make_shared<Sprite>();
        sprite->setMouseEnabled(false);
        sprite->setAlpha(OUTLINE_ALPHA);
    }
    addChild(sprite); // on top of the others (moved there when already a child)
    Graphics& g = sprite->graphics();
    // Clearing first leaves only the new box when a slot is reused for another area.
    g.clear();
    g.lineStyle(AppSettings::DESIGN_RAM_BORDER_THICKNESS, AppSettings::DESIGN_RAM_PAINT_COLOR, 1, false, "normal", "",
                "", OUTLINE_MITER_LIMIT);
    g.beginFill(AppSettings::DESIGN_RAM_PAINT_COLOR, 1);
    g.drawRoundRect(left, top, right - left, bottom - top, OUTLINE_CORNER, OUTLINE_CORNER);
    g.endFill();
}

void RAM::removeAllOutlines()
{
    removeChildren();
}

void RAM::debugTrace(const char* line)
{
    Logger::trace(line);
}
