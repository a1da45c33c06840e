"""The ten generals. "armour" is each one's own main colour and turns gold at the top level; "accent" never does."""

from .melee import lei_zhen, mo_heng, qin_xiao, tie_shan, tu_meng, yue_changfeng
from .ranged import bai_zhi, liu_feiyan, yi_luoxing, zhu_yan


def all_heroes():
    roster = (yue_changfeng, liu_feiyan, tu_meng, yi_luoxing, bai_zhi, zhu_yan, tie_shan, mo_heng, lei_zhen, qin_xiao)
    return [make() for make in roster]
