-- The time that is left of the present module.

local label = self.node:Find("Image/Text"):GetComponent("Text")

function Update()
    local seconds = math.max(math.floor(TreatManager.UseTime), 0)
    label.text = string.format("%02d:%02d", seconds // 60, seconds % 60)
end
