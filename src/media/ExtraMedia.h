#pragma once
// Images named outside the asset catalogue: the notepad's five button images
// and this product's custom menu background. The notepad and the product
// configuration bind their own constants to these.

#include "media/ImageClass.h"

class ExtraMedia {
public:
    ExtraMedia() = delete;

    static constexpr ImageClass ImgBtnShowNotepad{"img/btnShowNotepad.png"};
    static constexpr ImageClass ImgBtnHideNotepad{"img/btnHideNotepad.png"};
    static constexpr ImageClass ImgBtnHideNotepadTop{"img/btnHideNotepad_TOP.png"};
    // The same medium as AssetFactory::ImgBtnBottom.
    static constexpr ImageClass ImgBtnResetNotepad{"img/btnBottom.png"};
    static constexpr ImageClass ImgBtnResetNotepadTop{"img/btnResetNotepad_TOP.png"};
    static constexpr ImageClass CustomBackground{"img/custom_bg.png"};
};
