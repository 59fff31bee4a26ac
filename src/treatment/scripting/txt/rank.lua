-- The best players. names, scores: two lists, best first.

local panel = self.node:Find("Image/Image")

function Init()
    for place, name in ipairs(names or {}) do
        local row = panel:Find("Row" .. place)
        if not row then break end
        row:GetComponent("Text").text = string.format("%d.  %s  %s", place, name, scores[place])
    end
    panel:Find("Close"):GetComponent("Button"):OnClick(function() self.node:Destroy() end)
end
