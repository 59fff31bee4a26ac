-- A dialog. msg: its text. style: "notice" has only the Sure button. icon: "jingao", "tishi", "queren" or none.

local pictures = { jingao = "icons/warning", tishi = "icons/info", queren = "icons/help" }
local panel = self.node:Find("Image/Image")

local function hide()
    self.node.active = false
end

function Init()
    panel:Find("Text"):GetComponent("Text").text = TipsController.Text(msg)

    local picture = pictures[icon or ""]
    panel:Find("Icon").active = picture ~= nil
    if picture then
        panel:Find("Icon"):GetComponent("Image").sprite = Resources.LoadSprite(picture)
    end

    -- The last caller may have hidden a button, or given it another meaning.
    for _, name in ipairs { "Sure", "Cancel", "Close" } do
        local button = panel:Find(name)
        button.active = name == "Sure" or style ~= "notice"
        button:GetComponent("Button"):OnClick(hide)
    end
    local sure = panel:Find("Sure")
    sure.anchoredPosition = Vec2.New(style == "notice" and 0 or 180, sure.anchoredPosition.y)
end
