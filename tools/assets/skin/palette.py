"""The skin's colours. A ramp is one material, from its lit top to its shaded foot."""

INK = "#2B2118"
WHITE = "#FFFFFF"
BLACK = "#000000"
CREAM = "#FFF6D8"
TRIM = "#D9A83F"
BRONZE = "#A97F3C"
DEEP_GOLD = "#8A5716"

GOLD = ("#FFF0A8", "#F2C14E", "#C98524")
AMBER = ("#FFD760", "#F5A623", "#D9770F")
LACQUER = ("#B8402F", "#8E2A22", "#651A17")
VERMILION = ("#FF7E5C", "#DD4630", "#A82A20")
JADE = ("#7FDCA4", "#3E9B74", "#2A7D5B")
AZURE = ("#7CC0F7", "#2F7FD1", "#225FA8")
VIOLET = ("#DDAAFF", "#9B59E0", "#6531A8")
STEEL = ("#FFFFFF", "#CFDBE6", "#8497AD")
SLATE = ("#7C8CA3", "#505E75", "#343E52")
STONE = ("#BDB6AA", "#948C80", "#766E63")
WOOD = ("#C98A4B", "#965A2B", "#66391A")
PARCHMENT = ("#FFF8E4", "#F3E6C8", "#E6D2A6")
# For pictures that the game tints.
NEUTRAL = ("#FFFFFF", "#E4E4E4", "#B4B4B4")


def mix(first, second, share):
    """The colour that lies `share` of the way from the first to the second."""
    pairs = ((int(first[i : i + 2], 16), int(second[i : i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(a + (b - a) * share):02X}" for a, b in pairs)
