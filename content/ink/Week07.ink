# WeekStart family_w07
# WeekStart rell_w07
# DivertW07_StayLate tavo_w07_moon mib_w07_moon
# Vote3070154 beno_w07_vote
# Post3074100 beno_w07_post
# Post3074200 dask_w07_post

// Week 7, 19-25 September 2021: Mooncake Math. Mid-Autumn on Tuesday: the lane barbecue, an
// uncle's question, half a mooncake counted and eaten, Mib joins the council, and the mirror
// photo posted or not.
INCLUDE globals.ink

VAR Week = 7
VAR Threads = 0
VAR DivertW07_StayLate = false

-> council_w07

// No to-do list comes before this week.
=== function apply_week_start()
~ return

// ---- Snack Council: Mib joins, the barbecue, Tavo's and Mib's chats on the way, and who stays
// for the moon (the default flow)
=== council_w07 ===
~ apply_week_start()
by unanimous vote the council adds a member #Text #40701001 #50701001 #2001007 #None #None #None #2002002
hi council!! i brought mooncake lattes for the first meeting ☕✨ #Text #40701002 #50701002 #2001006 #None #None #None #2002002
WELCOME. RULE 1: NOBODY SAYS TOO MUCH SUGAR. RULE 2: SHRIMP #Text #40701003 #50701003 #2001003 #None #None #None #2002002
There is no rule 2. #Text #40701004 #50701004 #2001004 #None #None #None #2002002
* rule 2 is now "mib's lattes count as a meeting" #Text #40701101 #50701101 #2001001 #None #None #None #2002002
    motion carried. i made minutes. the minutes are a latte #Text #40701005 #50701005 #2001007 #None #None #None #2002002
* welcome mib. you're legally one of us now #Text #40701102 #50701102 #2001001 #None #None #None #2002002
    ~ Aff_Mib += 1
    i've never been in a group chat that wasn't suppliers 🥺 #Text #40701006 #50701006 #2001006 #None #None #None #2002002
    WELCOME MIB. YOUR LATTES ARE A FOOD GROUP NOW #Text #40701022 #50701022 #2001003 #None #None #None #2002002
- also. the mirror pic you sent me last week. the one with the sleeve. post it #Text #40701016 #50701016 #2001007 #None #None #None #2002002
* the sensor's showing in it #Text #40701107 #50701107 #2001001 #None #None #None #2002002
    yes. that's why it slaps #Text #40701023 #50701023 #2001007 #None #None #None #2002002
* my face is doing a weird smile in it #Text #40701108 #50701108 #2001001 #None #None #None #2002002
    that's your face. it's been doing that smile since first grade #Text #40701024 #50701024 #2001007 #None #None #None #2002002
* Change the subject #OptionHidden #40701109 #50701109 #2001001 #None #None #None #2002002
    ok. subject changed. the subject is still on your phone though #Text #40701025 #50701025 #2001007 #None #None #None #2002002
- lane barbecue tuesday. pim's lane. the whole lane. even the uncles #Text #40701007 #50701007 #2001007 #None #None #None #2002002
I AM BRINGING 3 KG OF SHRIMP AND A LIST OF THEIR CARBS. THE LIST SAYS ZERO. SHRIMP ARE PERFECT #Text #40701008 #50701008 #2001003 #None #None #None #2002002
My shift starts at ten. I'll come for the moon before it. #Text #40701009 #50701009 #2001004 #None #None #None #2002002
ALSO DASK IS COMING. SHE ASKED WHAT TIME THE MOON IS. I SAID NIGHT #Text #40701026 #50701026 #2001003 #None #None #None #2002002
Moonrise is about 18:20. I sent her the link. #Text #40701027 #50701027 #2001004 #None #None #None #2002002
real exam in three weeks. i'm bringing my flashcards to the barbecue #Text #40701017 #50701017 #2001007 #None #None #None #2002002
the ones with the good fonts. they're the only good thing about administrative law #Text #40701018 #50701018 #2001007 #None #None #None #2002002
* quiz time. article 184. go #Text #40701105 #50701105 #2001001 #None #None #None #2002002
    damages for wrongful acts. see. i know it. knowing was never the problem #Text #40701019 #50701019 #2001007 #None #None #None #2002002
* put the cards down for one night. it's mid-autumn #Text #40701106 #50701106 #2001001 #None #None #None #2002002
    one night. then i pick them up again. that's the deal with my mom #Text #40701020 #50701020 #2001007 #None #None #None #2002002
- WHILE YOU STUDY I GRILL. THAT IS ALSO A DEAL 🦐 #Text #40701021 #50701021 #2001003 #None #None #None #2002002
-> tavo_w07 ->
-> mib_w07 ->
ok the barbecue is over. the moon is doing its thing. who's staying #Text #40701011 #50701011 #2001007 #None #None #None #2002002
* i'm staying. i want to see it come up over the roofs #Text #40701103 #50701103 #2001001 #None #None #None #2002002
    ~ DivertW07_StayLate = true
    STAYING. I BROUGHT A SECOND GRILL FOR EXACTLY THIS #Text #40701012 #50701012 #2001003 #None #None #None #2002002
    i'm staying too!! the cups are still warm~ #Text #40701028 #50701028 #2001006 #None #None #None #2002002
    i'm staying with my flashcards. the moon can quiz me #Text #40701030 #50701030 #2001007 #None #None #None #2002002
* zorbo walk me home? i'm tired #Text #40701104 #50701104 #2001001 #None #None #None #2002002
    ~ Aff_Zorbo += 1
    it's 40 steps to your door bro #Text #40701013 #50701013 #2001007 #None #None #None #2002002
    i'll take all 40. slowly #Text #40701014 #50701014 #2001007 #None #None #None #2002002
    step 20. you're doing the half-mooncake face. the proud one #Text #40701029 #50701029 #2001007 #None #None #None #2002002
- best mid-autumn since 2019. don't tell 2019 #Text #40701015 #50701015 #2001007 #None #None #None #2002002
~ thread_done(3)
-> END

// ---- Family: the lane barbecue, the uncle's question, half a mooncake
=== family_w07 ===
Barbecue at six!! Beno is wearing the pomelo hat already since lunch, he will not take it off 🙏🌹 #Text #40702001 #50702001 #2001008 #None #None #None #2002001
it's a helmet. for the moon #Text #40702002 #50702002 #2001011 #None #None #None #2002001
The grill is the taxi's old wheel rim. Thirty years. Received. #Text #40702003 #50702003 #2001009 #None #None #None #2002001
Taxi is parked on the red line. The police are grilling at the end of the lane. They won't come. Received. #Text #40702017 #50702017 #2001009 #None #None #None #2002001
Your friend Dask came with a tote bag. In the tote bag is a kitchen scale. #Text #40702004 #50702004 #2001010 #None #None #None #2002001
Ama made sweet soup for the barbecue. Taro. Beno weighed it. 32 grams a bowl. It is written on the lid. #Text #40702021 #50702021 #2001010 #None #None #None #2002001
* ama. one bowl for me. counted #Text #40702108 #50702108 #2001001 #None #None #None #2002001
    ~ FamilyBond += 1
    Good. Ama's soup is back. Beno will put it on his chart. #Text #40702022 #50702022 #2001010 #None #None #None #2002001
* 32 grams of love #Text #40702109 #50702109 #2001001 #None #None #None #2002001
    Love has no grams. The soup has 32. #Text #40702023 #50702023 #2001010 #None #None #None #2002001
- Forwarded from the hospital dietitian: "Mooncake is allowed. Count it, then enjoy it." 🙏🌹 #Text #40702024 #50702024 #2001008 #None #None #None #2002001
she forwarded the right person. growth #Text #40702025 #50702025 #2001011 #None #None #None #2002001
Uncle Lin from number 31 asked Pim "too much bubble tea, is it?" in front of every buddy 😭 #Text #40702005 #50702005 #2001008 #None #None #None #2002001
* told him: only on weekends. he believed it #Text #40702101 #50702101 #2001001 #None #None #None #2002001
    he asked me the same. i said "only on exam days". he believed that too #Text #40702006 #50702006 #2001011 #None #None #None #2002001
    Uncle Lin says he will cut down to weekends too. #Text #40702026 #50702026 #2001010 #None #None #None #2002001
* told him: it's type 1. autoimmune. not the tea #Text #40702102 #50702102 #2001001 #None #None #None #2002001
    ~ Openness += 1
    He said "oh". Then he asked what autoimmune means. You told him. He listened, Mom was proud 🙏 #Text #40702007 #50702007 #2001008 #None #None #None #2002001
* Let Ama answer #OptionHidden #40702103 #50702103 #2001001 #None #None #None #2002001
    ~ FamilyBond += 1
    Ama told him: "The pancreas is lazy. Like your son." #Text #40702008 #50702008 #2001009 #None #None #None #2002001
    The whole lane heard. His son heard. Received. #Text #40702009 #50702009 #2001009 #None #None #None #2002001
- Number 31 sent over a pomelo. An apology pomelo. #Text #40702027 #50702027 #2001009 #None #None #None #2002001
Mooncakes!! Egg yolk, taro, and the one with the lotus paste 🌹 #Text #40702010 #50702010 #2001008 #None #None #None #2002001
mooncake on Dask's scale #Image #40702011 #0 #2001011 #Mooncake #None #None #2002001
Dask put half a mooncake on the scale. She wrote the number on a napkin. Nobody else ate. #Text #40702012 #50702012 #2001010 #None #None #None #2002001
* half. counted. eating it anyway #Text #40702104 #50702104 #2001001 #None #None #None #2002001
    ~ Achievement_MooncakeMath = true
    the whole table clapped. for half a mooncake. this family #Text #40702013 #50702013 #2001011 #None #None #None #2002001
* not this year. next year, the whole thing #Text #40702105 #50702105 #2001001 #None #None #None #2002001
    Then Ama eats your half this year, and next year you eat Ama's. #Text #40702014 #50702014 #2001010 #None #None #None #2002001
- Pim you checked?? The number?? #Text #40702018 #50702018 #2001008 #None #None #None #2002001
* checked. it's fine. go eat your taro one #Text #40702106 #50702106 #2001001 #None #None #None #2002001
    Ok ok 🙏 Mom is learning not to ask every five minutes. Now every ten #Text #40702019 #50702019 #2001008 #None #None #None #2002001
* mom. i've got it. i promise #Text #40702107 #50702107 #2001001 #None #None #None #2002001
    ~ FamilyBond += 1
    You've got it. Mom has you. Both #Text #40702020 #50702020 #2001008 #None #None #None #2002001
- Moon is up. Everybody look up, no phones, period 🙏 #Text #40702015 #50702015 #2001008 #None #None #None #2002001
mom you're on your phone #Text #40702016 #50702016 #2001011 #None #None #None #2002001
Ama made a wish on the moon. Ama won't tell. It is about you. #Text #40702028 #50702028 #2001010 #None #None #None #2002001
I moved the taxi so the moon is in the windscreen. Ama is sitting in it. #Text #40702029 #50702029 #2001009 #None #None #None #2002001
~ thread_done(3)
-> END

// ---- Rell: the moon from the counter, and a rabbit if her route is open
=== rell_w07 ===
Happy Mid-Autumn. I'm on shift. You can see the moon from the counter if you stand on the stool. #Text #40703001 #50703001 #2001004 #None #None #None #2001004
{ FirstTold == 3 or HospitalText == 3 or RellSession:
    -> rabbit
}
How were the numbers this week? You don't have to say. #Text #40703007 #50703007 #2001004 #None #None #None #2001004
* up and down. mostly up. it's a rollercoaster with a leaflet #Text #40703103 #50703103 #2001001 #None #None #None #2001004
    That's normal for the first month. Write them down anyway. The pattern shows later. #Text #40703008 #50703008 #2001004 #None #None #None #2001004
* i don't want to talk numbers on mid-autumn #Text #40703104 #50703104 #2001001 #None #None #None #2001004
    Fair. Tonight the only number is the moon. One. #Text #40703009 #50703009 #2001004 #None #None #None #2001004
    Two, if you count half a mooncake. I'll stop. #Text #40703013 #50703013 #2001004 #None #None #None #2001004
- -> rell_w07_end

// Rell's route is open: the rabbit pouch.
= rabbit
~ RellToken_Rabbit = true
I made you something. It's on the counter with your name on it. #Text #40703002 #50703002 #2001004 #None #None #None #2001004
A felt pouch. Four glucose tablets fit exactly. I measured. #Text #40703003 #50703003 #2001004 #None #None #None #2001004
It's a rabbit. Don't say anything. #Text #40703004 #50703004 #2001004 #None #None #None #2001004
* it's the librarian rabbit. it has the name badge #Text #40703101 #50703101 #2001001 #None #None #None #2001004
    ~ Aff_Rell += 1
    It says "Ask me" on it. I thought one of us should. #Text #40703005 #50703005 #2001004 #None #None #None #2001004
* i'm not saying anything. i'm holding it #Text #40703102 #50703102 #2001001 #None #None #None #2001004
    Good. #Text #40703006 #50703006 #2001004 #None #None #None #2001004
    It's washable. I checked that too. #Text #40703012 #50703012 #2001004 #None #None #None #2001004
- -> rell_w07_end

= rell_w07_end
Also. I drew page thirteen. The rabbit learns to count. It's bad at it for eleven panels. #Text #40703011 #50703011 #2001004 #None #None #None #2001004
* what happens in panel twelve #Text #40703105 #50703105 #2001001 #None #None #None #2001004
    It asks someone to count with it. That's the whole page. #Text #40703014 #50703014 #2001004 #None #None #None #2001004
    I didn't plan it. It drew itself. #Text #40703015 #50703015 #2001004 #None #None #None #2001004
* rell. put it online. people would read it #Text #40703106 #50703106 #2001001 #None #None #None #2001004
    Nobody reads a rabbit comic by a pharmacist. #Text #40703016 #50703016 #2001004 #None #None #None #2001004
    I'll think about it. That's more than I said last year. #Text #40703017 #50703017 #2001004 #None #None #None #2001004
* is the rabbit me #Text #40703107 #50703107 #2001001 #None #None #None #2001004
    The rabbit is a rabbit. It has a lot of your opinions. #Text #40703018 #50703018 #2001004 #None #None #None #2001004
- Walk home past the window. I'll be on the stool, looking at the same moon. #Text #40703010 #50703010 #2001004 #None #None #None #2001004
~ thread_done(3)
-> END

// ---- Tavo: music for the lane
=== tavo_w07 ===
the lane barbecue needs music right #Text #40704001 #50704001 #2001002 #None #None #None #2001002
i can bring the small amp. acoustic. nothing that wakes the ghosts. they left anyway #Text #40704002 #50704002 #2001002 #None #None #None #2001002
* bring it. play the new one #Text #40704101 #50704101 #2001001 #None #None #None #2001002
    { TavoToken_Headphone:
        7b? in front of your family? #Text #40704003 #50704003 #2001002 #None #None #None #2001002
        ok. if you stand at the back where i can't see you #Text #40704004 #50704004 #2001002 #None #None #None #2001002
    - else:
        the new one is rough. the dog liked it though #Text #40704005 #50704005 #2001002 #None #None #None #2001002
    }
* bring it but my ama requests teresa teng #Text #40704102 #50704102 #2001001 #None #None #None #2001002
    i know three teresa teng songs. i'll play all three. twice #Text #40704006 #50704006 #2001002 #None #None #None #2001002
    is it ok if i cry during the second one. it happens #Text #40704019 #50704019 #2001002 #None #None #None #2001002
- the posters went up at pier 9 today #Text #40704009 #50704009 #2001002 #None #None #None #2001002
{ PosterStyle == 1:
    at night the neon one looks like the harbour is awake. people stop and take photos #Text #40704010 #50704010 #2001002 #None #None #None #2001002
- else:
    the hand-drawn one is on every lamp post. a kid tried to count the stars #Text #40704011 #50704011 #2001002 #None #None #None #2001002
}
* send me a photo. for my portfolio #Text #40704103 #50704103 #2001001 #None #None #None #2001002
    sending 40. you pick #Text #40704012 #50704012 #2001002 #None #None #None #2001002
    39 of them have my thumb in the corner #Text #40704014 #50704014 #2001002 #None #None #None #2001002
* december feels far #Text #40704104 #50704104 #2001001 #None #None #None #2001002
    ~ Aff_Tavo += 1
    it's ten weeks. i counted. i'm counting things now too #Text #40704013 #50704013 #2001002 #None #None #None #2001002
- the EP has four songs. it needs a fifth. the drummer says write about the moon. everyone writes about the moon #Text #40704015 #50704015 #2001002 #None #None #None #2001002
* write about the lane. forty steps of it #Text #40704105 #50704105 #2001001 #None #None #None #2001002
    forty steps. that's a tempo actually~ #Text #40704016 #50704016 #2001002 #None #None #None #2001002
* write one about being on time #Text #40704106 #50704106 #2001001 #None #None #None #2001002
    that's a fantasy song #Text #40704017 #50704017 #2001002 #None #None #None #2001002
    ok. i'll write it tonight. after 6. real 6 #Text #40704018 #50704018 #2001002 #None #None #None #2001002
- i'll be there at 6 #Text #40704007 #50704007 #2001002 #None #None #None #2001002
real 6. i set the alarms #Text #40704008 #50704008 #2001002 #None #None #None #2001002
->->

// ---- Mib: the first council meeting, and the mooncake latte
=== mib_w07 ===
Pim!! i'm in the council now!! i've never been in a council 🥺 #Text #40705001 #50705001 #2001006 #None #None #None #2001006
i made a mooncake latte for the barbecue. i wrote the carbs on the lid in your font~ #Text #40705002 #50705002 #2001006 #None #None #None #2001006
the café did 14 cups today. that's double last week!! still not rent but double!! #Text #40705003 #50705003 #2001006 #None #None #None #2001006
* double is a trend. i'm putting it on a chart #Text #40705101 #50705101 #2001001 #None #None #None #2001006
    a chart!! with the little arrows?? #Text #40705004 #50705004 #2001006 #None #None #None #2001006
    i've never had an arrow go up before 🥺 #Text #40705009 #50705009 #2001006 #None #None #None #2001006
* put the carbs on every lid. people will come for that #Text #40705102 #50705102 #2001001 #None #None #None #2001006
    ~ Aff_Mib += 1
    really?? ok i'm trying it on the lids tomorrow!! #Text #40705005 #50705005 #2001006 #None #None #None #2001006
    in your font. i traced it off the poster haha #Text #40705013 #50705013 #2001006 #None #None #None #2001006
- the landlord came by at closing. he was nice about it. that's worse somehow #Text #40705007 #50705007 #2001006 #None #None #None #2001006
october is october. we'll see~ #Text #40705008 #50705008 #2001006 #None #None #None #2001006
* next time he comes, call me. i'm scary now. i carry needles #Text #40705103 #50705103 #2001001 #None #None #None #2001006
    hahaha the needles are so tiny!! but ok. come and stand there looking scary~ #Text #40705010 #50705010 #2001006 #None #None #None #2001006
* mib. how much is it. the rent #Text #40705104 #50705104 #2001001 #None #None #None #2001006
    enough that i'm counting beans. like, actual coffee beans #Text #40705011 #50705011 #2001006 #None #None #None #2001006
- please don't tell the council. i only just got in #Text #40705012 #50705012 #2001006 #None #None #None #2001006
see you at six~ i'm bringing the lopsided cups, they hold the latte fine if you don't put them down #Text #40705006 #50705006 #2001006 #None #None #None #2001006
->->

// ---- Side flows of DivertW07_StayLate (the council's flow has been through Tavo's and Mib's rooms by then)
=== tavo_w07_moon ===
~ Aff_Tavo += 1
you stayed~ #Text #40791001 #50791001 #2001002 #None #None #None #2001002
the moon came up exactly over the water tower. like it was on time for once #Text #40791002 #50791002 #2001002 #None #None #None #2001002
i wrote that down. it might be a line #Text #40791003 #50791003 #2001002 #None #None #None #2001002
i played teresa teng for your ama. she sang the second verse louder than me #Text #40791004 #50791004 #2001002 #None #None #None #2001002
she said i can come back. i think that was a review #Text #40791005 #50791005 #2001002 #None #None #None #2001002
-> END

=== mib_w07_moon ===
~ Aff_Mib += 1
thank you for staying!! we washed the grill under the moon. it's the most romantic washing up i've ever done~ #Text #40792001 #50792001 #2001006 #None #None #None #2001006
you held the lopsided cup the whole time. you didn't put it down once ✨ #Text #40792002 #50792002 #2001006 #None #None #None #2001006
i'm keeping it for you. it's your cup now. it just doesn't know yet #Text #40792003 #50792003 #2001006 #None #None #None #2001006
-> END

// ---- Side flows of the newsfeed: the barbecue poll and the mirror photo
=== beno_w07_vote ===
the pomelo hat won. i am the pomelo hat #Text #40793001 #50793001 #2001011 #None #None #None #2001011
mom asked me how to vote four times. i said you can't. she's trying anyway #Text #40793002 #50793002 #2001011 #None #None #None #2001011
-> END

=== beno_w07_post ===
~ Openness += 1
~ Achievement_MirrorPost = true
bruh you posted the sensor #Text #40794001 #50794001 #2001011 #None #None #None #2001011
my whole class liked it. one of them has type 1 too. she never told anyone #Text #40794002 #50794002 #2001011 #None #None #None #2001011
she asked if you'd say hi. i said i'd ask you first. so. i'm asking #Text #40794003 #50794003 #2001011 #None #None #None #2001011
-> END

=== dask_w07_post ===
Dear Pim, "still cute" is accurate. I have checked. #Text #40795001 #50795001 #2001005 #None #None #None #2001005
"Tired" is also accurate. I have checked that too. Rest. #Text #40795002 #50795002 #2001005 #None #None #None #2001005
-> END
