BusinessDeal {}
