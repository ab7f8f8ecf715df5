/*
 * Maps the ids of pieces, overlays and effects to the names of the animations that show them. A
 * single constant table serves both functions: armatureNames() gives all rows, from which
 * ArmatureManager works out the files to load, and getOriginName() looks up one id when an
 * animation is asked for. An id that is to be shown by an animation therefore needs a row here, or
 * its file may not be loaded and its name will not be found.
 */
#include "boardview/registries/armature_names.h"

#include <algorithm>

#include "res/board.h"
#include "res/hud.h"

namespace boardview {
namespace {

using enum core::ObsCollection;
namespace anim = res::anim;

// clang-format off
constexpr ArmatureName kNames[] = {
    {cat1, anim::mao_1},     {cat2, anim::mao_2},     {cat3, anim::mao_3},     {cat5, anim::mao_beishang},
    {dog1, anim::dog_1},     {dog2, anim::dog_2},     {dog3, anim::dog_3},     {dog5, anim::dog_beishang},
    {ox1, anim::niu_1},      {ox2, anim::niu_2},      {ox3, anim::niu_3},      {ox5, anim::niu_beishang},
    {rabbit1, anim::tuzi_1}, {rabbit2, anim::tuzi_2}, {rabbit3, anim::tuzi_3}, {rabbit5, anim::tuzi_beishang},
    {duck1, anim::ya_1},     {duck2, anim::ya_2},     {duck3, anim::ya_3},     {duck5, anim::ya_beishang},
    {pig1, anim::pig_1},     {pig2, anim::pig_2},     {pig3, anim::pig_3},     {pig5, anim::pig_beishang},

    {hatcat, anim::maofamao_cat},       {ballooncat, anim::ballooncat},
    {hatdog, anim::maofamao_dog},       {balloondog, anim::balloondog},       {deer_dog, anim::lu_dog},
    {hatox, anim::maofamao_ox},         {balloonox, anim::balloonox},         {deer_ox, anim::lu_ox},
    {hatrabbit, anim::maofamao_rabbit}, {balloonrabbit, anim::balloonrabbit}, {deer_rabbit, anim::lu_rabbit},
    {hatduck, anim::maofamao_duck},     {balloonduck, anim::balloonduck},     {deer_duck, anim::lu_duck},
    {hatpig, anim::maofamao_pig},       {balloonpig, anim::balloonpig},       {deer_pig, anim::lu_pig},

    {special, anim::huoji_1},   {cabbage, anim::shu},        {catstone, anim::box_lv1},
    {grass, anim::shuimu},      {grassbottle, anim::yugang}, {breakice, "bing  suilie"},
    {hamster1, anim::dishu_1},  {hamster2, anim::dishu_2},   {hamster3, anim::dishu_3},
    {rat1, anim::PGY_01},       {rat2, anim::PGY_02},        {rat3, anim::PGY_03},

    {bubble, anim::caodi},              {octopus, anim::zhangyu},
    {spidernetwhite, anim::di_chuxian}, {spidernetwhiteup, anim::wang},
    {swampSwallow, anim::tunshi},       {swampRemove, anim::nikua_play},
    {csd1, anim::csd_zhi},              {csd2, anim::csd_wan},
    {transtool_in, anim::danxiao_csmquan_jin_play}, {transtool_out, anim::danxiao_csmquan_chu_play},

    {backeffect1, anim::dangexiaochu_01_play},  {backeffect2, anim::dangexiaochu_00_play},
    {cloudEli1, anim::yunduoxiaochu_01_play},   {cloudEli2, anim::yunduoxiaochu_00_play},
    {hateli, anim::maozi_xiaochu_play},         {grassEli, anim::shuimu_play},
    {netEli, anim::tengwan},                    {paopao, anim::paopao},
    {lineeffect, anim::yipi_play},              {sixiaohuhuan, anim::sixiaohuhuan_play},
    {specialEffect, anim::q_play},              {specialLineEffect, anim::zx_play},
    {specialChoosedEffect, anim::zd_play},      {specialChoosedOutEffect, anim::gc_play},
    {jamshine, anim::shengyubuzhou_play},       {leftShine, anim::daojushiyong_play},
    {feixing, anim::shengyubuzhou_feixing_play}, {chanzi, anim::chanzixiaoguo},

    {bonusleft, anim::shengyubuzhou_zsj_play},  {moveAdd, anim::shengyubuzhou_jiabushu_play},
    {chooseTool, anim::daojuxuanzhong_play},    {xingxing, anim::jiesuanbanyanshi},
    {deer_end, anim::lu_guochang},
};
// clang-format on

}  // namespace

// The span and the names in it point into constant storage, so callers may keep them for the whole
// run. The order of the rows carries no meaning for the lookup as long as no id appears twice.
std::span<const ArmatureName> armatureNames() {
    return kNames;
}

// Searches the rows from the top, so with two rows for one id the first would win, while
// armatureNames() would still list both. For rat2 it answers anim::PGY_02; spidernet, which has a
// still picture but no row here, gives nullopt. Callers have to deal with that empty answer, as
// ArmatureManager does by putting a placeholder name in its place.
std::optional<std::string_view> getOriginName(core::Obs id) {
    const auto row = std::ranges::find(kNames, id, &ArmatureName::id);
    return row == std::end(kNames) ? std::nullopt : std::optional(row->name);
}

}  // namespace boardview
