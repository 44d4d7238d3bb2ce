#pragma once
// Images named outside the asset catalogue: the notepad's five button images,
// this product's custom menu background and the picture of the info
// screen's reset question. The notepad and the product configuration bind
// their own constants to these.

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
    // Stars flying into a bin: "delete all stars?" without words.
    static constexpr ImageClass ImgResetQuestion{"img/reset_question.png"};
};
